// Memory Match rules without widgets: the seeded deal, pairing, judging, the
// blocked third tap, the end of a game and its one completion.
#include "features/student/phonics/content/PhonicsGamePair.h"
#include "features/student/phonics/data/MemoryMatchGame.h"
#include "phonics_games/MemoryMatchTesting.h"

#include <QSet>

#include <gtest/gtest.h>


using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Lists the deal as "key/sound" or "key/word" per card, in board order, so two deals compare as
// plain string lists.
QStringList order(const MemoryMatchGame &game)
{
    QStringList out;
    for (const GameCard &card : game.cards()) {
        out << QString::fromUtf8(card.pair.key) + (card.isLabel ? QStringLiteral("/sound") : QStringLiteral("/word"));
    }
    return out;
}

// Walks a copy of the card list, since tapping and judging change the game. The first card seen of
// each key marks that key done, so each pair is tapped once, sound then word, and judged. This
// matches every pair in any deal order.
void matchAll(MemoryMatchGame &game)
{
    QSet<QString> done;
    for (const GameCard &card : QList<GameCard>(game.cards())) {
        if (done.contains(QString::fromUtf8(card.pair.key))) {
            continue;
        }
        done.insert(QString::fromUtf8(card.pair.key));
        game.tap(positionOf(game, card.pair.key, true));
        game.tap(positionOf(game, card.pair.key, false));
        game.judge();
    }
}

} // namespace

TEST(MemoryMatchGame, DealsTwelvePairsAsTwentyFourFaceDownCardsTheSameForTheSameSeed)
{
    // Seed 7 deals 24 face-down, unmatched cards holding 12 distinct keys, each with both its
    // sound and word card. The same seed repeats the order, and seed 8 changes it.
    const MemoryMatchGame game(phonicsGamePairs(), 7);
    ASSERT_EQ(game.cards().size(), 24);
    QSet<QString> keys;
    for (const GameCard &card : game.cards()) {
        EXPECT_FALSE(card.faceUp);
        EXPECT_FALSE(card.matched);
        keys.insert(QString::fromUtf8(card.pair.key));
    }
    ASSERT_EQ(keys.size(), 12);
    for (const QString &key : keys) {
        const QByteArray k = key.toUtf8();
        EXPECT_GE(positionOf(game, k.constData(), true), 0) << k.constData();
        EXPECT_GE(positionOf(game, k.constData(), false), 0) << k.constData();
    }
    EXPECT_EQ(order(game), order(MemoryMatchGame(phonicsGamePairs(), 7)));
    EXPECT_NE(order(game), order(MemoryMatchGame(phonicsGamePairs(), 8)));
}

TEST(MemoryMatchGame, NewGamesDrawDifferentPairsFromThePool)
{
    // Ten deals from a pool of 26 pairs must draw more than 12 distinct keys in all.
    MemoryMatchGame game(phonicsGamePairs(), 11);
    QSet<QString> seen;
    for (int round = 0; round < 10; ++round) {
        for (const GameCard &card : game.cards()) {
            seen.insert(QString::fromUtf8(card.pair.key));
        }
        game.newGame();
    }
    EXPECT_GT(seen.size(), 12); // the deal is not always the first twelve of the pool
    EXPECT_EQ(phonicsGamePairs().size(), 26u);
}

TEST(MemoryMatchGame, ASmallPoolIsDealtWhole)
{
    // A pool of five pairs is smaller than a full board, so all of it is dealt as ten cards.
    const MemoryMatchGame game(phonicsGamePairs().first(5), 3);
    EXPECT_EQ(game.cards().size(), 10);
}

TEST(MemoryMatchGame, JudgesTheTwoCardsUp)
{
    // X and Y: two different pairs of the board.
    struct Case {
        const char *name;
        bool firstIsX;
        bool firstIsSound;
        bool secondIsX;
        bool secondIsSound;
        bool match;
    };
    // Each case picks two cards among the sound and word cards of X and Y, and only two cards that
    // share a key match. After the second tap the game is busy with both cards selected. Judging
    // clears the selection, and the cards stay face up and matched only on a match.
    const Case cases[] = {
        {"sound then word of one pair", true, true, true, false, true},
        {"word then sound of one pair", true, false, true, true, true},
        {"two word cards of different pairs", true, false, false, false, false},
        {"sound and word of different pairs", true, true, false, false, false},
        {"two sound cards of different pairs", false, true, true, true, false},
    };
    MemoryMatchGame game(phonicsGamePairs(), 21);
    for (const Case &c : cases) {
        // A new game per case gives fresh face-down cards, and twoKeys is taken from that deal.
        game.newGame();
        const auto [x, y] = twoKeys(game);
        const int p1 = positionOf(game, c.firstIsX ? x : y, c.firstIsSound);
        const int p2 = positionOf(game, c.secondIsX ? x : y, c.secondIsSound);
        EXPECT_EQ(game.tap(p1), MemoryMatchGame::Tap::First) << c.name;
        EXPECT_EQ(game.tap(p2), MemoryMatchGame::Tap::Judging) << c.name;
        EXPECT_TRUE(game.busy()) << c.name;
        EXPECT_EQ(game.selected(), (QList<int>{p1, p2})) << c.name;
        EXPECT_EQ(game.judge(), c.match) << c.name;
        EXPECT_FALSE(game.busy()) << c.name;
        EXPECT_TRUE(game.selected().isEmpty()) << c.name;
        for (int p : {p1, p2}) {
            EXPECT_EQ(game.cards()[p].matched, c.match) << c.name;
            EXPECT_EQ(game.cards()[p].faceUp, c.match) << c.name;
        }
    }
}

TEST(MemoryMatchGame, IgnoresTapsWhileJudgingAndOnCardsAlreadyUp)
{
    MemoryMatchGame game(phonicsGamePairs(), 5);
    const auto [a, b] = twoKeys(game);
    const int soundA = positionOf(game, a, true);
    EXPECT_EQ(game.tap(soundA), MemoryMatchGame::Tap::First);
    // A second tap on the selected card is ignored. Once two cards are up, further taps are
    // ignored: a third card, an index below zero, and index 24, one past the last of 24 cards.
    // Sound A with word B is then judged no match.
    EXPECT_EQ(game.tap(soundA), MemoryMatchGame::Tap::Ignored); // the same card again
    EXPECT_EQ(game.selected().size(), 1);
    EXPECT_EQ(game.tap(positionOf(game, b, false)), MemoryMatchGame::Tap::Judging);

    const int third = positionOf(game, a, false);
    EXPECT_EQ(game.tap(third), MemoryMatchGame::Tap::Ignored);
    EXPECT_FALSE(game.cards()[third].faceUp);
    EXPECT_EQ(game.selected().size(), 2);
    EXPECT_EQ(game.tap(-1), MemoryMatchGame::Tap::Ignored);
    EXPECT_EQ(game.tap(24), MemoryMatchGame::Tap::Ignored);
    EXPECT_FALSE(game.judge());

    // A matched card stays out of play.
    game.tap(soundA);
    game.tap(third);
    // Sound and word of A now match. After that, the matched sound card ignores taps, and judging
    // with nothing selected returns false.
    ASSERT_TRUE(game.judge());
    EXPECT_EQ(game.tap(soundA), MemoryMatchGame::Tap::Ignored);
    EXPECT_FALSE(game.judge()); // nothing to judge
}

TEST(MemoryMatchGame, EndsWhenEveryCardIsMatchedAndAwardsOncePerGame)
{
    MemoryMatchGame game(phonicsGamePairs(), 9);
    // There is no award before the end. After every pair is matched, claimAward succeeds once and
    // then refuses, and a new game clears both finished and awarded.
    EXPECT_FALSE(game.finished());
    EXPECT_FALSE(game.claimAward());
    matchAll(game);
    EXPECT_TRUE(game.finished());
    EXPECT_TRUE(game.claimAward());
    EXPECT_TRUE(game.awarded());
    EXPECT_FALSE(game.claimAward());

    game.newGame();
    EXPECT_FALSE(game.finished());
    EXPECT_FALSE(game.awarded());
    matchAll(game);
    EXPECT_TRUE(game.claimAward()); // "Play again" is a new game with its own completion
}
