/*
 * Declares the change-password screen, which exposes its form parts for inspection and a submit
 * coroutine.
 */
#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace lumivra {

class FormField;
class NewPasswordForm;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// Sets a new password for the signed-in user and stays open.
class ChangePasswordScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ChangePasswordScreen(QWidget *parent = nullptr);

    [[nodiscard]] FormField *passwordField() const;
    [[nodiscard]] FormField *confirmationField() const;
    [[nodiscard]] widgets::BusyButton *updateButton() const;
    [[nodiscard]] widgets::ErrorLine *errorLine() const;
    [[nodiscard]] QLabel *successLine() const { return m_success; }
    [[nodiscard]] bool isBusy() const;

    // Returns without doing anything while busy or when the fields fail validation; otherwise it
    // sends one update.
    QCoro::Task<void> submit();

private:
    QLabel *m_success;
    NewPasswordForm *m_form;
};

} // namespace lumivra
