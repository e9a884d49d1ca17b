// The Memory Match screen: a game played to its end view with one recorded
// completion, a failed record that leaves the game alone, and a screen closed
// or covered while a try is being judged.
#include "core/i18n/Localized.h"
#include "features/student/phonics/MemoryBoard.h"
#include "features/student/phonics/PhonicsGamesMenuScreen.h"
#include "features/student/phonics/PhonicsMemoryMatchScreen.h"
#include "features/student/phonics/StickerListCard.h"
#include "features/student/phonics/content/PhonicsHubContent.h"
#include "phonics_games/MemoryMatchTesting.h"
#include "support/ClientFixture.h"
#include "support/ContentLanguages.h"

#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Counts the reporter's calls during a test; open() sets it back to zero, so each test starts from
// none.
int g_reports = 0;

// A completion reporter that only counts the call and then finishes normally.
QCoro::Task<void> countReport(QObject *)
{
    ++g_reports;
    co_return;
}

// A reporter that counts the call and then throws, so the screen meets a record that fails after
// it was attempted.
QCoro::Task<void> failReport(QObject *)
{
    ++g_reports;
    throw std::runtime_error("offline");
    co_return;
}

// Clicks the centre of the card at this position, in the board's own coordinates, so the tap goes
// through the board's hit testing rather than a direct call on the game.
void click(PhonicsMemoryMatchScreen &screen, int position)
{
    QTest::mouseClick(screen.board(), Qt::LeftButton, {}, screen.board()->cardRect(position).center().toPoint());
}

// Plays every pair by clicking its two cards and waiting out the judging.
void playToTheEnd(PhonicsMemoryMatchScreen &screen)
{
    // Keys already played. A card whose pair key is already here is the partner of a played card,
    // so it is skipped.
    QSet<QByteArray> done;
    // Loops over a copy of the cards taken before play starts. Positions are still looked up on
    // the live game for each click.
    const QList<GameCard> cards = screen.game().cards();
    for (const GameCard &card : cards) {
        if (done.contains(card.pair.key)) {
            continue;
        }
        done.insert(card.pair.key);
        click(screen, positionOf(screen.game(), card.pair.key, true));
        click(screen, positionOf(screen.game(), card.pair.key, false));
        // Each pair must finish judging before the next one is tapped, because taps during judging
        // are ignored. A failed ASSERT here leaves only this helper, so the caller's own wait for
        // the end view then fails as well.
        ASSERT_TRUE(waitUntil([&] { return !screen.game().busy(); }, 2000));
    }
}

class MemoryMatchScreen : public ClientFixture {
protected:
    // Resets the report count, then builds, sizes and shows a screen owned by the returned
    // pointer. Every test here uses the default seed.
    std::unique_ptr<PhonicsMemoryMatchScreen> open(GameCompletionReporter reporter, quint32 seed = 42)
    {
        g_reports = 0;
        connectTo(QStringLiteral("http://127.0.0.1:9"));
        auto screen = std::make_unique<PhonicsMemoryMatchScreen>(nullptr, std::move(reporter), seed);
        screen->resize(800, 900);
        screen->show();
        return screen;
    }
};

} // namespace

TEST_F(MemoryMatchScreen, PlayedToTheEndShowsTheEndViewAndRecordsOnce)
{
    auto screen = open(countReport);
    EXPECT_FALSE(screen->endViewShown());
    playToTheEnd(*screen);
    ASSERT_TRUE(waitUntil([&] { return screen->endViewShown(); }));
    EXPECT_EQ(g_reports, 1);
    // Finishing the board also sets the game's awarded flag.
    EXPECT_TRUE(screen->game().awarded());

    // Play again deals a fresh face-down board that records its own completion.
    screen->playAgain();
    // After playAgain the end view is gone, the award flag is cleared, and no card is face up or
    // matched.
    EXPECT_FALSE(screen->endViewShown());
    EXPECT_FALSE(screen->game().awarded());
    for (const GameCard &card : screen->game().cards()) {
        EXPECT_FALSE(card.faceUp || card.matched);
    }
    playToTheEnd(*screen);
    ASSERT_TRUE(waitUntil([&] { return screen->endViewShown(); }));
    // The second board adds exactly one more report, so each finished board reports once.
    EXPECT_EQ(g_reports, 2);
}

TEST_F(MemoryMatchScreen, AFailedRecordStillEndsTheGame)
{
    auto screen = open(failReport);
    playToTheEnd(*screen);
    // The end view still appears although the reporter threw, and the reporter was not called
    // again during the wait.
    ASSERT_TRUE(waitUntil([&] { return screen->endViewShown(); }));
    EXPECT_EQ(g_reports, 1);
}

TEST_F(MemoryMatchScreen, AMismatchTurnsBackAfterTheDelayAndAThirdTapIsIgnored)
{
    auto screen = open(countReport);
    const MemoryMatchGame &game = screen->game();
    const auto [x, y] = twoKeys(game);
    // The two keys must differ so that p1 and p2 form a mismatch. third is the other card of x.
    ASSERT_NE(std::strcmp(x, y), 0);
    const int p1 = positionOf(game, x, true);
    const int p2 = positionOf(game, y, false);
    const int third = positionOf(game, x, false);
    click(*screen, p1);
    click(*screen, p2);
    // Two taps start judging whether or not the cards match.
    EXPECT_TRUE(screen->judging());
    click(*screen, third);
    // The third tap lands while the pair is being judged, so its card must stay face down.
    EXPECT_FALSE(game.cards()[third].faceUp);
    QTest::qWait(MemoryMatchGame::kJudgeDelayMs / 2);
    EXPECT_TRUE(game.cards()[p1].faceUp); // still showing halfway through
    // Once judging ends, both mismatched cards are face down again.
    ASSERT_TRUE(waitUntil([&] { return !game.busy(); }, 2000));
    EXPECT_FALSE(game.cards()[p1].faceUp);
    EXPECT_FALSE(game.cards()[p2].faceUp);
}

TEST_F(MemoryMatchScreen, ClosingMidJudgingLeavesNoTimerBehind)
{
    auto screen = open(countReport);
    // Whatever cards sit at positions 0 and 1, two taps are enough to start judging.
    click(*screen, 0);
    click(*screen, 1);
    ASSERT_TRUE(screen->game().busy());
    // A QPointer becomes null when its object is destroyed. These two show whether resetting the
    // screen deletes the judging timer and the board along with it.
    QPointer<QTimer> timer = screen->findChild<QTimer *>();
    QPointer<MemoryBoard> board = screen->board();
    ASSERT_TRUE(timer);
    screen.reset();
    EXPECT_FALSE(timer);
    EXPECT_FALSE(board);
    QTest::qWait(MemoryMatchGame::kJudgeDelayMs + 200); // nothing may fire into the closed screen
    // The abandoned try produced no report.
    EXPECT_EQ(g_reports, 0);
}

TEST_F(MemoryMatchScreen, CoveringMidJudgingSettlesTheTryAtOnce)
{
    auto screen = open(countReport);
    const MemoryMatchGame &game = screen->game();
    // x is the key of card 0, so its two positions form a matching pair.
    const char *x = game.cards()[0].pair.key;
    click(*screen, positionOf(game, x, true));
    click(*screen, positionOf(game, x, false));
    ASSERT_TRUE(screen->judging());
    // Hiding the screen during judging must finish the try at once: the pair ends up matched, the
    // game is idle and the board stops flipping.
    screen->hide();
    EXPECT_FALSE(screen->judging());
    EXPECT_FALSE(game.busy());
    EXPECT_TRUE(game.cards()[positionOf(game, x, true)].matched);
    EXPECT_FALSE(screen->board()->flipping());
}

TEST_F(MemoryMatchScreen, TheMenuOffersTheThreeGames)
{
    connectTo(QStringLiteral("http://127.0.0.1:9"));
    PhonicsGamesMenuScreen menu;
    QStringList titles;
    for (const StickerListCard *card : menu.findChildren<StickerListCard *>()) {
        titles << card->title();
    }
    // Titles are gathered in findChildren order and must appear in exactly this order.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Memory Match"), QStringLiteral("Word Sort"),
                                   QStringLiteral("Word Builder")}));
}

TEST(PhonicsHubContent, EveryLanguageHasEveryTextWithItsPlaceholders)
{
    const PhonicsHubContent &en = localized(phonicsHubContent(), QStringLiteral("en"));
    for (std::string_view code : kContentLanguages) {
        // fromLatin1 is given the view's explicit size, because a string_view need not end in NUL.
        const QString language = QString::fromLatin1(code.data(), qsizetype(code.size()));
        // The ASSERT stops this test before at() is reached for a missing language.
        ASSERT_TRUE(phonicsHubContent().contains(language)) << code;
        const PhonicsHubContent &c = phonicsHubContent().at(language);
        // Each entry pairs this language's text with the English text it translates.
        const QList<std::pair<QString, QString>> texts = {
            {c.title, en.title}, {c.challengeTitle, en.challengeTitle}, {c.challengeSubtitle, en.challengeSubtitle},
            {c.lessonCount, en.lessonCount}, {c.score, en.score}, {c.niceWork, en.niceWork},
            {c.backToLessons, en.backToLessons}, {c.challengeComplete, en.challengeComplete},
            {c.allMatched, en.allMatched}, {c.playAgain, en.playAgain}, {c.backToPhonics, en.backToPhonics},
            {c.memoryMatchTitle, en.memoryMatchTitle}, {c.memoryMatchDescription, en.memoryMatchDescription},
            {c.wordSortTitle, en.wordSortTitle}, {c.wordSortDescription, en.wordSortDescription},
            {c.wordBuilderTitle, en.wordBuilderTitle}, {c.wordBuilderDescription, en.wordBuilderDescription},
            {c.timesUp, en.timesUp}};
        for (const auto &[text, english] : texts) {
            EXPECT_FALSE(text.isEmpty()) << code << ": " << english.toStdString();
            // The placeholders found in a text must equal those in its English text, so a
            // translation can neither drop nor add one.
            EXPECT_EQ(placeholders(text.toStdString()), placeholders(english.toStdString()))
                << code << ": " << text.toStdString();
            // Every language except English must use its own wording for each text.
            if (code != "en") {
                EXPECT_NE(text, english) << code << " left English: " << english.toStdString();
            }
        }
    }
}
