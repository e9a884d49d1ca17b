/*
 * Runs a Memory Match game. A stacked widget switches between the board page and the end card.
 * Each accepted tap redraws the board from the game's cards, and a tap that leaves two cards up
 * starts a single-shot timer whose timeout judges them. After judging, a finished game claims its
 * award, awaits the reporter and shows the end view. Play again resets the game and returns to the
 * board.
 */
#include "features/student/phonics/PhonicsMemoryMatchScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/xp/data/StudentXpAwarder.h"
#include "features/student/phonics/MemoryBoard.h"
#include "features/student/phonics/content/PhonicsHubContent.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// The default reporter: records a lesson completion under "phonics_game", with the screen as the
// awarder's parent.
QCoro::Task<void> recordMemoryMatch(QObject *screen)
{
    const StudentXpAwarder awarder(screen);
    co_await awarder.awardLessonCompletion(QStringLiteral("phonics_game"));
}

} // namespace

PhonicsMemoryMatchScreen::PhonicsMemoryMatchScreen(QWidget *parent, GameCompletionReporter reporter, quint32 seed)
    : QWidget(parent), m_game(phonicsGamePairs(), seed),
      m_reporter(reporter ? std::move(reporter) : GameCompletionReporter(recordMemoryMatch)),
      m_pages(new QStackedWidget(this)), m_board(new MemoryBoard(m_pages)), m_endView(new QWidget(m_pages)),
      m_judgeTimer(new QTimer(this))
{
    const PhonicsHubContent &texts = localized(phonicsHubContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(account_ui::appBar(this, texts.memoryMatchTitle));

    auto *boardPage = new QWidget(m_pages);
    auto *boardLayout = new QVBoxLayout(boardPage);
    boardLayout->setContentsMargins(theme_space::inset, theme_space::inset, theme_space::inset, theme_space::inset);
    boardLayout->addWidget(m_board);
    m_pages->addWidget(boardPage);

    // On a white card: a holiday scene may show behind the screen.
    auto *endOuter = new QVBoxLayout(m_endView);
    endOuter->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::page);
    auto *card = new QFrame(m_endView);
    card->setObjectName(QStringLiteral("memoryMatchEnd"));
    // The card is the column's maximum width plus page padding on both sides, so the inner column
    // can reach kColumnMaxWidth.
    card->setFixedWidth(account_ui::kColumnMaxWidth + 2 * theme_space::page);
    card->setStyleSheet(themeStyle(QStringLiteral("QFrame#memoryMatchEnd { background: {white}; border-radius: %1; }"))
                            .arg(cssPx(theme_radius::panel)));
    endOuter->addStretch(1);
    endOuter->addWidget(card, 0, Qt::AlignHCenter);
    endOuter->addStretch(1);
    auto *endLayout = new QVBoxLayout(card);
    endLayout->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::page);
    endLayout->setSpacing(theme_space::block);
    auto *icon = new QLabel(card);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(widgets::materialPixmap(QStringLiteral("celebration"), QColor(theme_colors::tileOrange), 72,
                                            devicePixelRatioF()));
    endLayout->addWidget(icon);
    QLabel *title = account_ui::heading(texts.challengeComplete, card, 22);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    endLayout->addWidget(title);
    QLabel *message = account_ui::note(texts.allMatched, card, 15);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    endLayout->addWidget(message);
    endLayout->addSpacing(theme_space::block);
    auto *again = new QPushButton(account_ui::buttonText(texts.playAgain), card);
    account_ui::styleFilled(again);
    auto *back = new QPushButton(account_ui::buttonText(texts.backToPhonics), card);
    account_ui::styleOutlined(back);
    for (QPushButton *button : {again, back}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMaximumWidth(account_ui::kColumnMaxWidth);
        endLayout->addWidget(button, 0, Qt::AlignHCenter);
        button->setMinimumWidth(260);
    }
    m_pages->addWidget(m_endView);
    layout->addWidget(m_pages, 1);

    // One judgement per try, fired kJudgeDelayMs after the second card is turned up.
    m_judgeTimer->setSingleShot(true);
    m_judgeTimer->setInterval(MemoryMatchGame::kJudgeDelayMs);
    connect(m_judgeTimer, &QTimer::timeout, this, &PhonicsMemoryMatchScreen::judgeNow);
    connect(m_board, &MemoryBoard::cardTapped, this, &PhonicsMemoryMatchScreen::tapCard);
    connect(again, &QPushButton::clicked, this, &PhonicsMemoryMatchScreen::playAgain);
    connect(back, &QPushButton::clicked, this, [] { routerProvider().pop(); });
    // The board has no cards yet, so the first deal counts as new and appears without turning.
    m_board->setCards(m_game.cards());
}

bool PhonicsMemoryMatchScreen::endViewShown() const
{
    return m_pages->currentWidget() == m_endView;
}

void PhonicsMemoryMatchScreen::tapCard(int position)
{
    const MemoryMatchGame::Tap tap = m_game.tap(position);
    // Taps that the game ignores leave the board and the timer alone.
    if (tap == MemoryMatchGame::Tap::Ignored) {
        return;
    }
    m_board->setCards(m_game.cards());
    if (tap == MemoryMatchGame::Tap::Judging) {
        m_judgeTimer->start();
    }
}

void PhonicsMemoryMatchScreen::judgeNow()
{
    // judgeNow is also called directly from hideEvent, and stopping the timer there keeps the
    // pending timeout from judging a second time.
    m_judgeTimer->stop();
    m_game.judge();
    m_board->setCards(m_game.cards());
    if (m_game.finished()) {
        // The returned task is not awaited: the coroutine runs on, and the screen stays responsive
        // while the reporter works.
        finishGame();
    }
}

QCoro::Task<void> PhonicsMemoryMatchScreen::finishGame()
{
    // Tracks whether the screen is destroyed while the reporter is being awaited.
    QPointer<PhonicsMemoryMatchScreen> self(this);
    if (m_game.claimAward()) {
        // The local copy keeps the callable alive through the await, even if the screen and its
        // member go away.
        const GameCompletionReporter reporter = m_reporter;
        try {
            co_await reporter(this);
        } catch (...) {
            // The game is over either way; the backend decides about XP.
        }
        if (!self) {
            co_return;
        }
    }
    // Checked again because Play again during the await starts a new game, and the end view must
    // not cover it. When claimAward refuses, the end view is still shown.
    if (m_game.finished()) {
        m_pages->setCurrentWidget(m_endView);
    }
}

void PhonicsMemoryMatchScreen::playAgain()
{
    m_judgeTimer->stop();
    // When called from the end view, setCards runs while the board is still hidden, so the new
    // cards appear without turning.
    m_game.newGame();
    m_board->setCards(m_game.cards());
    m_pages->setCurrentIndex(0);
}

void PhonicsMemoryMatchScreen::hideEvent(QHideEvent *event)
{
    // A screen covered or closed mid-try settles the try now rather than later.
    if (m_judgeTimer->isActive()) {
        judgeNow();
    }
    QWidget::hideEvent(event);
}

} // namespace lumivra
