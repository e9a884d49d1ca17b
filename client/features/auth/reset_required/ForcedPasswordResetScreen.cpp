#include "features/auth/reset_required/ForcedPasswordResetScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/Supabase.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/auth/AccountFieldRules.h"
#include "features/auth/reset_required/content/ForcedPasswordResetContent.h"
#include "features/auth/ui/AccountUi.h"
#include "features/auth/ui/FormField.h"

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
    layout->setContentsMargins(0, 24, 0, 0);
    QVBoxLayout *column = account_ui::centredColumn(this, layout);

    column->addWidget(account_ui::heading(texts.title, this, 22));
    column->addWidget(account_ui::note(texts.explanation, this, 14));
    column->addSpacing(8);
    m_password = new FormField(texts.newPasswordLabel, this);
    m_password->setObscured(true);
    column->addWidget(m_password);
    m_confirmation = new FormField(texts.confirmLabel, this);
    m_confirmation->setObscured(true);
    column->addWidget(m_confirmation);
    m_error = new widgets::ErrorLine(this);
    column->addWidget(m_error);
    m_button = new widgets::BusyButton(account_ui::buttonText(texts.button), this);
    m_button->setObjectName(QStringLiteral("setPasswordButton"));
    account_ui::styleFilled(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_confirmation->edit(), &QLineEdit::returnPressed, this, [this] { submit(); });
    column->addWidget(m_button);
    column->addStretch(1);
}

void ForcedPasswordResetScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_button->setBusy(busy);
}

QCoro::Task<void> ForcedPasswordResetScreen::submit()
{
    if (m_busy) {
        co_return;
    }
    const ForcedPasswordResetContent texts = localized(forcedPasswordResetContent(), localeProvider().languageCode());
    const QString password = m_password->text();
    const NewPasswordErrors errors = validateNewPassword(password, m_confirmation->text(),
                                                         kForcedResetPasswordMinLength, texts.lengthError,
                                                         texts.mismatchError);
    m_password->setError(errors.password);
    m_confirmation->setError(errors.confirmation);
    if (!errors.ok()) {
        co_return;
    }
    setBusy(true);
    m_error->clearError();
    QPointer<ForcedPasswordResetScreen> self(this);
    bool failed = false;
    try {
        co_await authRepositoryProvider().updatePassword(password);
        if (const auto user = supabase().auth().currentUser()) {
            const QJsonObject cleared{{QStringLiteral("must_reset_password"), false}};
            co_await supabase().from(QStringLiteral("profiles")).update(cleared).eq(QStringLiteral("id"), user->id).execute();
        }
    } catch (...) {
        failed = true;
    }
    if (!self) {
        co_return;
    }
    if (failed) {
        m_error->showError(texts.failure);
        setBusy(false);
        co_return;
    }
    currentProfileProvider().invalidate();
    // The password change's own event may have run the rules before the flag
    // was cleared; run them again so the user moves on to the portal now.
    routerProvider().refresh();
    if (self) {
        setBusy(false);
    }
}

} // namespace lumivra
