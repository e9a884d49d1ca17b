/*
 * Shows a new-password form to a user who must replace their password, and submits it. The
 * constructor builds a heading, an explanation and a NewPasswordForm whose submitted signal starts
 * submit(). The accessors only forward to that form, which owns the fields, the error line and the
 * busy state. submit() validates length and match, then awaits
 * PasswordResetRepository::completeReset. On success it invalidates the current profile and
 * refreshes the router so the rules move the user on.
 */
#include "features/auth/reset_required/ForcedPasswordResetScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeMetrics.h"
#include "features/auth/reset_required/data/PasswordResetRepository.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/auth/AccountFieldRules.h"
#include "features/auth/reset_required/content/ForcedPasswordResetContent.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/account/NewPasswordForm.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

ForcedPasswordResetScreen::ForcedPasswordResetScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ForcedPasswordResetScreen"));
    const ForcedPasswordResetContent &texts =
        localized(forcedPasswordResetContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    // No app bar is added here, unlike the sign-in screen, so the page offers no back control.
    layout->setContentsMargins(0, theme_space::page, 0, 0);
    QVBoxLayout *column = account_ui::centredColumn(this, layout);

    column->addWidget(account_ui::heading(texts.title, this, 22));
    column->addWidget(account_ui::note(texts.explanation, this, 14));
    column->addSpacing(theme_space::gap);
    m_form = new NewPasswordForm({texts.newPasswordLabel, texts.confirmLabel, texts.button},
                                 QStringLiteral("setPasswordButton"), this);
    // The returned Task is discarded because the coroutine starts eagerly. The isBusy check at the
    // top of submit() blocks overlapping runs.
    connect(m_form, &NewPasswordForm::submitted, this, [this] { submit(); });
    column->addWidget(m_form);
    column->addStretch(1);
}

FormField *ForcedPasswordResetScreen::passwordField() const { return m_form->passwordField(); }
FormField *ForcedPasswordResetScreen::confirmationField() const { return m_form->confirmationField(); }
widgets::BusyButton *ForcedPasswordResetScreen::submitButton() const { return m_form->button(); }
widgets::ErrorLine *ForcedPasswordResetScreen::errorLine() const { return m_form->errorLine(); }
bool ForcedPasswordResetScreen::isBusy() const { return m_form->isBusy(); }

QCoro::Task<void> ForcedPasswordResetScreen::submit()
{
    if (m_form->isBusy()) {
        co_return;
    }
    const ForcedPasswordResetContent texts = localized(forcedPasswordResetContent(), localeProvider().languageCode());
    // The lengthError texts state the minimum as a number themselves. If
    // kForcedResetPasswordMinLength changes, every language's message must change with it.
    if (!m_form->validate(kForcedResetPasswordMinLength, texts.lengthError, texts.mismatchError)) {
        co_return;
    }
    // The password is read right after validation, before busy and the await, so the value sent is
    // exactly the one that was checked.
    const QString password = m_form->password();
    m_form->setBusy(true);
    m_form->errorLine()->clearError();
    // The screen may be deleted during the await, for instance by routing. The QPointer nulls
    // itself then, and the check below stops any use of m_form.
    QPointer<ForcedPasswordResetScreen> self(this);
    bool failed = false;
    try {
        co_await PasswordResetRepository().completeReset(password);
    } catch (...) {
        // Every failure, whatever was thrown, maps to the single texts.failure message; the
        // exception's details are dropped.
        failed = true;
    }
    if (!self) {
        co_return;
    }
    // On failure the form is released for another try, and neither the profile nor the router is
    // touched.
    if (failed) {
        m_form->errorLine()->showError(texts.failure);
        m_form->setBusy(false);
        co_return;
    }
    // The profile is invalidated before the refresh below, so the rules do not act on the profile
    // as it was before the flag was cleared.
    currentProfileProvider().invalidate();
    // The password change's own event may have run the rules before the flag
    // was cleared; run them again so the user moves on to the portal now.
    routerProvider().refresh();
    // refresh() may replace and delete this screen, so self is checked again before m_form is
    // touched.
    if (self) {
        m_form->setBusy(false);
    }
}

} // namespace lumivra
