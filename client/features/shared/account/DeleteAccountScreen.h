#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLineEdit;

namespace lumivra {

namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// Deletes the account and all its data through "delete-account" once the user
// has typed DELETE, then signs out and returns to the landing page.
class DeleteAccountScreen final : public QWidget {
    Q_OBJECT
public:
    explicit DeleteAccountScreen(QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *confirmationField() const { return m_confirmation; }
    [[nodiscard]] widgets::BusyButton *deleteButton() const { return m_button; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

    QCoro::Task<void> submit();

private:
    void refreshButton();
    void setBusy(bool busy);

    QLineEdit *m_confirmation;
    widgets::ErrorLine *m_error;
    widgets::BusyButton *m_button;
    bool m_busy = false;
};

} // namespace lumivra
