/*
 * Builds the delete-account screen and runs the deletion. The button stays disabled until the
 * typed text passes deleteConfirmationMatches and no request is running. refreshButton is the one
 * place that decides this, and setBusy calls it after every busy change. submit checks for a
 * session, awaits the deletion, and on success sends the router to the landing path.
 */
#include "features/shared/account/DeleteAccountScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "features/shared/account/data/AccountRepository.h"
#include "core/widgets/forms/TypedConfirmationField.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/auth/AccountFailure.h"
#include "core/auth/AccountFieldRules.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/account/content/DeleteAccountContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

DeleteAccountScreen::DeleteAccountScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DeleteAccountScreen"));
    const DeleteAccountContent &texts = localized(deleteAccountContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout);

    auto *icon = new QLabel(this);
    icon->setPixmap(widgets::materialPixmap(QStringLiteral("warning"), QColor(theme_colors::danger), 48,
                                            devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *warning = new QLabel(texts.warning, this);
    warning->setWordWrap(true);
    warning->setStyleSheet(themeStyle(QStringLiteral("font-size: 14px; color: {heading};")));
    column->addWidget(warning);
    column->addSpacing(theme_space::gap);
    auto *label = new QLabel(texts.confirmLabel, this);
    label->setStyleSheet(themeStyle(QStringLiteral("font-weight: 600; color: {body};")));
    column->addWidget(label);
    // The field is given the language's confirmation word, while the enable check and submit both
    // call deleteConfirmationMatches with the raw text alone.
    m_confirmation = new widgets::TypedConfirmationField(texts.confirmWord, this);
    m_confirmation->setObjectName(QStringLiteral("confirmationField"));
    // Every change re-checks the button.
    connect(m_confirmation, &QLineEdit::textChanged, this, [this] { refreshButton(); });
    column->addWidget(m_confirmation);
    m_error = new widgets::ErrorLine(this);
    column->addWidget(m_error);
    m_button = new widgets::BusyButton(texts.button, this);
    m_button->setObjectName(QStringLiteral("deleteAccountButton"));
    account_ui::styleFilled(m_button, themeStyle(QStringLiteral("{danger}")));
    connect(m_button, &QPushButton::clicked, this, [this] { submit(); });
    column->addWidget(m_button);
    column->addStretch(1);
    // Sets the starting enabled state before any text is typed.
    refreshButton();
}

void DeleteAccountScreen::refreshButton()
{
    m_button->setEnabled(!m_busy && deleteConfirmationMatches(m_confirmation->text()));
}

void DeleteAccountScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_button->setBusy(busy);
    refreshButton();
}

QCoro::Task<void> DeleteAccountScreen::submit()
{
    // Repeats the button's checks because submit is public and may be called without the button.
    if (m_busy || !deleteConfirmationMatches(m_confirmation->text())) {
        co_return;
    }
    const DeleteAccountContent texts = localized(deleteAccountContent(), localeProvider().languageCode());
    const AccountRepository account;
    // With no session, as in a test run, only a message is shown; the busy state and the error
    // line are left as they are.
    if (!account.isSignedIn()) {
        widgets::MessageBar::show(this, texts.testRunMessage);
        co_return;
    }
    setBusy(true);
    m_error->clearError();
    QPointer<DeleteAccountScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await account.deleteAccount();
    } catch (...) {
        failure = deleteAccountFailureMessage(std::current_exception());
        // A refusal whose text is empty or only whitespace falls back to the generic failure text.
        if (failure->trimmed().isEmpty()) {
            failure = texts.failure; // refused without a reason of its own
        }
    }
    // The screen may have been destroyed during the wait; if so, nothing after this point may
    // touch members.
    if (!self) {
        co_return;
    }
    if (failure) {
        m_error->showError(*failure);
        // Only the failure path re-enables the form here; the success path leaves through
        // navigation.
        setBusy(false);
        co_return;
    }
    routerProvider().go(QStringLiteral("/"));
    // Checked again because the navigation can remove this screen before control returns.
    if (self) {
        setBusy(false);
    }
}

} // namespace lumivra
