#pragma once

#include "features/student/phonics/content/PhonicsGamePair.h"

#include <QList>
#include <QRandomGenerator>

#include <span>

namespace lumivra {

// One Memory Match card: the sound card (`isLabel`) or the word card of a pair.
struct GameCard {
    PhonicsGamePair pair;
    bool isLabel = false;
    bool faceUp = false;
    bool matched = false;
};

// The rules of Memory Match without any widget: the screen waits the judging
// delay and then calls judge(). Shuffles come from a seeded generator so a
// seed always deals the same board.
class MemoryMatchGame final {
public:
    static constexpr int kPairsPerGame = 12;
    static constexpr int kJudgeDelayMs = 600;

    enum class Tap {
        Ignored,  // busy, face up or matched: nothing changed
        First,    // the first card of a try is up
        Judging,  // the second card is up; call judge() after kJudgeDelayMs
    };

    MemoryMatchGame(std::span<const PhonicsGamePair> pool, quint32 seed);

    void newGame();
    Tap tap(int position);
    // Ends the judging started by the second tap: a match stays up (matched),
    // anything else turns face down. Returns whether the two matched.
    bool judge();

    // True exactly once per game, when every card is matched; "Play again" deals a new game.
    [[nodiscard]] bool claimAward();

    [[nodiscard]] const QList<GameCard> &cards() const { return m_cards; }
    [[nodiscard]] const QList<int> &selected() const { return m_selected; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool awarded() const { return m_awarded; }
    [[nodiscard]] bool finished() const;
    [[nodiscard]] static bool isMatch(const GameCard &a, const GameCard &b);

private:
    std::span<const PhonicsGamePair> m_pool;
    QRandomGenerator m_random;
    QList<GameCard> m_cards;
    QList<int> m_selected;
    bool m_busy = false;
    bool m_awarded = false;
};

} // namespace lumivra
