/*
 * Lets a user type a suggestion and send it. Sending checks the text, locks the button while the
 * request runs, and then either clears the field and confirms, or keeps the text and shows the
 * failure under the field. `m_sending` and the button's busy ring change together through
 * `setSending`, which is the lock that stops a second send from starting while one is pending.
 */
#include "features/shared/suggestions_box/SuggestionsBoxScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/supabase/FailureText.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/shared/suggestions_box/content/SuggestionsBoxContent.h"
#include "features/shared/suggestions_box/data/SuggestionsRepository.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <optional>

namespace lumivra {

namespace {

// This is the number of text lines the suggestion field shows before it scrolls.
constexpr int kVisibleLines = 8;

} // namespace

SuggestionsBoxScreen::SuggestionsBoxScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SuggestionsBoxScreen"));
    const SuggestionsBoxContent &texts = localized(suggestionsBoxContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560);
    column->setSpacing(0);

    auto *intro = new QLabel(texts.intro, this);
    intro->setObjectName(QStringLiteral("suggestionsIntro"));
    intro->setWordWrap(true);
    intro->setStyleSheet(themeStyle(QStringLiteral("color: {body}; font-size: 14px;")));
    column->addWidget(intro);
    column->addSpacing(theme_space::inset);

    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("suggestionField"));
    m_message->setPlaceholderText(texts.hint);
    // Tab moves focus to the send button instead of typing a tab into the suggestion.
    m_message->setTabChangesFocus(true);
    m_message->setStyleSheet(themeStyle(QStringLiteral(
        "QPlainTextEdit { background: {white}; border: 1px solid {borderStrong}; border-radius: %1; padding: 6px; }"
        "QPlainTextEdit:focus { border: 2px solid {brand}; }")).arg(cssPx(theme_radius::button)));
    const int lineHeight = m_message->fontMetrics().lineSpacing();
    // The height is eight lines, plus 6px padding top and bottom, plus the 2px focus border on
    // both sides, plus 8px more. For a line spacing of 17px, that gives 136 + 12 + 4 + 8 = 160px.
    // The focused border is used in the sum so the field does not change size when it gains focus.
    m_message->setFixedHeight(kVisibleLines * lineHeight + 2 * 6 + 2 * 2 + 8);
    column->addWidget(m_message);

    m_error = new widgets::ErrorLine(this);
    m_error->setContentsMargins(0, theme_space::gap, 0, 0);
    column->addWidget(m_error);
    column->addSpacing(theme_space::inset);

    m_send = new widgets::BusyButton(account_ui::buttonText(texts.send), this);
    m_send->setObjectName(QStringLiteral("sendSuggestion"));
    account_ui::styleFilled(m_send, cssColor(theme_colors::brand));
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    column->addWidget(m_send);
    column->addStretch(1);
}

// This is the only place `m_sending` changes, so the flag and the button's busy ring never
// disagree.
void SuggestionsBoxScreen::setSending(bool sending)
{
    m_sending = sending;
    m_send->setBusy(sending);
}

QCoro::Task<void> SuggestionsBoxScreen::send()
{
    // A click while a send is pending is ignored instead of being queued.
    if (m_sending) {
        co_return;
    }
    // Taken by value so the texts stay valid across the `co_await` below, in the language that was
    // active when the send began.
    const SuggestionsBoxContent texts = localized(suggestionsBoxContent(), localeProvider().languageCode());
    const QString message = m_message->toPlainText();
    // Text that fails the repository's check is never sent. It shows the "required" message and
    // leaves the button unlocked.
    if (!SuggestionsRepository::isSendable(message)) {
        m_error->showError(texts.messageRequired);
        co_return;
    }
    setSending(true);
    m_error->clearError();
    QPointer<SuggestionsBoxScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await suggestionsRepositoryProvider().submit(message);
    } catch (...) {
        // Any exception is turned into display text. `texts.sendFailed` is used when the exception
        // gives none.
        failure = failureTextOr(std::current_exception(), texts.sendFailed);
    }
    // The screen may have been closed while the request ran. Returning here avoids touching its
    // deleted widgets.
    if (!self) {
        co_return;
    }
    if (failure) {
        m_error->showError(*failure); // the text stays, to send again
    } else {
        m_message->clear();
        widgets::MessageBar::show(this, texts.sent);
    }
    // The lock is released only after the outcome is shown, on both the success path and the
    // failure path.
    setSending(false);
}

} // namespace lumivra
