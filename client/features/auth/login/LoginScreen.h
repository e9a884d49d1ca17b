#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QPushButton;

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// Sign-in with e-mail and password. It never navigates into a portal itself:
// the sign-in event makes the router's rules move on to the role's portal.
class LoginScreen final : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget *parent = nullptr);

    [[nodiscard]] FormField *emailField() const { return m_email; }
    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] widgets::BusyButton *loginButton() const { return m_button; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

    QCoro::Task<void> submit();

private:
    void setBusy(bool busy);

    FormField *m_email;
    FormField *m_password;
    widgets::ErrorLine *m_error;
    widgets::BusyButton *m_button;
    bool m_busy = false;
};

} // namespace lumivra
