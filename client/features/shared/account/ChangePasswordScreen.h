#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// Sets a new password for the signed-in user and stays open.
class ChangePasswordScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ChangePasswordScreen(QWidget *parent = nullptr);

    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] FormField *confirmationField() const { return m_confirmation; }
    [[nodiscard]] widgets::BusyButton *updateButton() const { return m_button; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] QLabel *successLine() const { return m_success; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

    QCoro::Task<void> submit();

private:
    void setBusy(bool busy);

    FormField *m_password;
    FormField *m_confirmation;
    widgets::ErrorLine *m_error;
    QLabel *m_success;
    widgets::BusyButton *m_button;
    bool m_busy = false;
};

} // namespace lumivra
