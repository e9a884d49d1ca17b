#pragma once

#include <QString>
#include <QWidget>

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// What every "choose a new password" form shows: the new password and its
// confirmation (both hidden), the failure line, an optional line of the
// screen's own, and the busy button. Enter in the confirmation or a press of
// the button asks for `submitted`; a press while busy is ignored by the button.
class NewPasswordForm final : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString passwordLabel;
        QString confirmationLabel;
        QString button;
    };
    NewPasswordForm(const Texts &texts, const QString &buttonObjectName, QWidget *parent = nullptr,
                    QWidget *beforeButton = nullptr);

    // Checks both fields against the rules and shows what is wrong on them;
    // true when the password may be sent.
    bool validate(int minLength, const QString &lengthError, const QString &mismatchError);
    [[nodiscard]] QString password() const;
    void clear();
    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }

    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] FormField *confirmationField() const { return m_confirmation; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] widgets::BusyButton *button() const { return m_button; }

Q_SIGNALS:
    void submitted();

private:
    FormField *m_password;
    FormField *m_confirmation;
    widgets::ErrorLine *m_error;
    widgets::BusyButton *m_button;
    bool m_busy = false;
};

} // namespace lumivra
