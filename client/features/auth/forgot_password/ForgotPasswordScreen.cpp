#include "features/auth/forgot_password/ForgotPasswordScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/auth/AccountFieldRules.h"
#include "features/auth/forgot_password/content/ForgotPasswordContent.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

ForgotPasswordScreen::ForgotPasswordScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ForgotPasswordScreen"));
    const ForgotPasswordContent &texts = localized(forgotPasswordContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout);

    m_form = new QWidget(this);
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, theme_space::page, 0, 0);
    form->setSpacing(theme_space::inset);
    // The field is owned by m_form, so hiding the form after success hides the field as well.
    m_email = new FormField(texts.emailLabel, m_form);
    // This hint only shapes on-screen keyboards; the address is still checked by recoveryEmail in
    // submit().
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    form->addWidget(m_email);
    m_button = new widgets::BusyButton(texts.button, m_form);
    m_button->setObjectName(QStringLiteral("sendResetLinkButton"));
    account_ui::styleFilled(m_button);
    // The task is discarded, so nothing here waits for the send. Protection against double sends
    // comes from the m_busy and m_sent checks inside submit().
    connect(m_button, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_email->edit(), &QLineEdit::returnPressed, this, [this] { submit(); });
    form->addWidget(m_button);
    column->addWidget(m_form);

    m_confirmation = new QLabel(texts.confirmation, this);
    m_confirmation->setObjectName(QStringLiteral("resetLinkSent"));
    m_confirmation->setAlignment(Qt::AlignCenter);
    m_confirmation->setWordWrap(true);
    m_confirmation->setStyleSheet(themeStyle(QStringLiteral("font-size: 15px; color: {heading}; padding-top: 48px;")));
    // Hidden until a send succeeds. It shares the column with m_form, so hiding one and showing
    // the other swaps the view in place.
    m_confirmation->hide();
    column->addWidget(m_confirmation);
    column->addStretch(1);
}

// Sets the flag that submit() checks and the button's busy look together, so the two never
// disagree.
void ForgotPasswordScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_button->setBusy(busy);
}

QCoro::Task<void> ForgotPasswordScreen::submit()
{
    // After a success, m_sent stays true, so later clicks or Enter presses do nothing for the life
    // of the screen.
    if (m_busy || m_sent) {
        co_return;
    }
    // When recoveryEmail rejects the text it returns nullopt, and submit ends without a message
    // and without going busy.
    const std::optional<QString> email = recoveryEmail(m_email->text());
    if (!email) {
        co_return;
    }
    setBusy(true);
    // The screen can be destroyed while the request is awaited. The QPointer then turns null, and
    // the check after the await stops any use of the freed members.
    QPointer<ForgotPasswordScreen> self(this);
    bool sent = false;
    try {
        co_await authRepositoryProvider().sendPasswordResetEmail(*email);
        sent = true;
    } catch (...) {
        // Deliberately silent: the button comes back so the user can try again.
    }
    if (!self) {
        co_return;
    }
    // setBusy(false) also runs after a success, once m_sent is set, so the screen stays locked by
    // m_sent even though the button no longer looks busy.
    if (sent) {
        m_sent = true;
        m_form->hide();
        m_confirmation->show();
    }
    setBusy(false);
}

} // namespace lumivra
