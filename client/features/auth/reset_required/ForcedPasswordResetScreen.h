#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace lumivra {

class FormField;
class NewPasswordForm;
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

    [[nodiscard]] FormField *passwordField() const;
    [[nodiscard]] FormField *confirmationField() const;
    [[nodiscard]] widgets::BusyButton *submitButton() const;
    [[nodiscard]] widgets::ErrorLine *errorLine() const;
    [[nodiscard]] bool isBusy() const;

    QCoro::Task<void> submit();

private:
    NewPasswordForm *m_form;
};

} // namespace lumivra
