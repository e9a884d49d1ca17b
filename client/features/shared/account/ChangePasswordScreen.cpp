/*
 * Builds the change-password screen around a NewPasswordForm and runs the update when the form
 * submits. The constructor lays out the app bar, the form and a hidden success line. submit
 * validates the input, marks the form busy, awaits the password update, and then shows either an
 * error or the success line. The screen does not navigate away after success.
 */
#include "features/shared/account/ChangePasswordScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/auth/AccountFailure.h"
#include "core/auth/AccountFieldRules.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/account/NewPasswordForm.h"
#include "features/shared/account/content/ChangePasswordContent.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

ChangePasswordScreen::ChangePasswordScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChangePasswordScreen"));
    const ChangePasswordContent &texts = localized(changePasswordContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout);
    column->addSpacing(theme_space::inset);
    m_success = new QLabel(this);
    m_success->setObjectName(QStringLiteral("successLine"));
    m_success->setStyleSheet(themeStyle(QStringLiteral("color: {success}; font-weight: 600;")));
    // Hidden until an update succeeds; submit hides it again at the start of each attempt.
    m_success->hide();
    m_form = new NewPasswordForm({texts.newPasswordLabel, texts.confirmLabel, texts.button},
                                 QStringLiteral("updatePasswordButton"), this, m_success);
    connect(m_form, &NewPasswordForm::submitted, this, [this] { submit(); });
    column->addWidget(m_form);
    column->addStretch(1);
}

// These accessors forward to the form, which owns the fields, the button, the error line and the
// busy state.
FormField *ChangePasswordScreen::passwordField() const { return m_form->passwordField(); }
FormField *ChangePasswordScreen::confirmationField() const { return m_form->confirmationField(); }
widgets::BusyButton *ChangePasswordScreen::updateButton() const { return m_form->button(); }
widgets::ErrorLine *ChangePasswordScreen::errorLine() const { return m_form->errorLine(); }
bool ChangePasswordScreen::isBusy() const { return m_form->isBusy(); }

QCoro::Task<void> ChangePasswordScreen::submit()
{
    // A second submit while an update is in flight returns at once.
    if (m_form->isBusy()) {
        co_return;
    }
    // Copied rather than bound by reference, so the coroutine frame owns the strings it reads
    // after the co_await.
    const ChangePasswordContent texts = localized(changePasswordContent(), localeProvider().languageCode());
    if (!m_form->validate(kChangePasswordMinLength, texts.lengthError, texts.mismatchError)) {
        co_return;
    }
    const QString password = m_form->password();
    m_form->setBusy(true);
    m_form->errorLine()->clearError();
    m_success->hide();
    // The co_await can outlive the widget; self turns null if the widget is destroyed, and the
    // code after the wait then touches nothing.
    QPointer<ChangePasswordScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await authRepositoryProvider().updatePassword(password);
    } catch (...) {
        // Any exception becomes a message, with texts.failure handed in as the fallback text.
        failure = authFailureMessage(std::current_exception(), texts.failure);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        m_form->errorLine()->showError(*failure);
    } else {
        m_form->clear();
        m_success->setText(texts.success);
        m_success->show();
    }
    m_form->setBusy(false);
}

} // namespace lumivra
