#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
}

// Asks the backend to e-mail a password-reset link, then says so. A failure
// shows nothing: the form simply stays, ready to try again.
class ForgotPasswordScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ForgotPasswordScreen(QWidget *parent = nullptr);

    [[nodiscard]] FormField *emailField() const { return m_email; }
    [[nodiscard]] widgets::BusyButton *sendButton() const { return m_button; }
    [[nodiscard]] bool isSent() const { return m_sent; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

    QCoro::Task<void> submit();

private:
    void setBusy(bool busy);

    QWidget *m_form;
    FormField *m_email;
    widgets::BusyButton *m_button;
    QLabel *m_confirmation;
    bool m_busy = false;
    bool m_sent = false;
};

} // namespace lumivra
