#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// Holds a user whose profile demands a new password until one is set. No way
// back: the router's rules bring the user here and take them on afterwards.
class ForcedPasswordResetScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ForcedPasswordResetScreen(QWidget *parent = nullptr);

    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] FormField *confirmationField() const { return m_confirmation; }
    [[nodiscard]] widgets::BusyButton *submitButton() const { return m_button; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

    QCoro::Task<void> submit();

private:
    void setBusy(bool busy);

    FormField *m_password;
    FormField *m_confirmation;
    widgets::ErrorLine *m_error;
    widgets::BusyButton *m_button;
    bool m_busy = false;
};

} // namespace lumivra
