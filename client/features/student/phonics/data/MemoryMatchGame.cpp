/*
 * Runs one memory match board built from a pool of pairs. newGame deals two shuffled cards per
 * chosen pair; tap turns cards up, and the second card locks the board until judge compares the
 * two, keeping them up if they match and turning them down if not. finished and claimAward read
 * the matched flags, with the award granted at most once per deal.
 */
#include "features/student/phonics/data/MemoryMatchGame.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace lumivra {

// Only a view of the pool is kept, so the pool must outlive the game; the first deal happens here.
MemoryMatchGame::MemoryMatchGame(std::span<const PhonicsGamePair> pool, quint32 seed) : m_pool(pool), m_random(seed)
{
    newGame();
}

void MemoryMatchGame::newGame()
{
    std::vector<PhonicsGamePair> pairs(m_pool.begin(), m_pool.end());
    std::shuffle(pairs.begin(), pairs.end(), m_random);
    // Caps the deal at kPairsPerGame pairs; an empty pool leaves no cards, so finished stays false
    // and no award can be claimed.
    pairs.resize(std::min<std::size_t>(pairs.size(), kPairsPerGame));
    m_cards.clear();
    for (const PhonicsGamePair &pair : pairs) {
        // Each pair yields a label card and a word card, the only two cards that isMatch accepts
        // together.
        m_cards.append(GameCard{.pair = pair, .isLabel = true});
        m_cards.append(GameCard{.pair = pair, .isLabel = false});
    }
    std::shuffle(m_cards.begin(), m_cards.end(), m_random);
    m_selected.clear();
    m_busy = false;
    m_awarded = false;
}

MemoryMatchGame::Tap MemoryMatchGame::tap(int position)
{
    if (m_busy || position < 0 || position >= m_cards.size()) {
        return Tap::Ignored;
    }
    GameCard &card = m_cards[position];
    if (card.faceUp || card.matched) {
        return Tap::Ignored;
    }
    card.faceUp = true;
    m_selected.append(position);
    if (m_selected.size() < 2) {
        return Tap::First;
    }
    // With two cards up, further taps return Ignored until judge clears the selection.
    m_busy = true;
    return Tap::Judging;
}

bool MemoryMatchGame::isMatch(const GameCard &a, const GameCard &b)
{
    return std::strcmp(a.pair.key, b.pair.key) == 0 && a.isLabel != b.isLabel;
}

bool MemoryMatchGame::judge()
{
    if (!m_busy || m_selected.size() != 2) {
        return false;
    }
    GameCard &first = m_cards[m_selected[0]];
    GameCard &second = m_cards[m_selected[1]];
    const bool matched = isMatch(first, second);
    for (GameCard *card : {&first, &second}) {
        card->matched = matched;
        // A miss turns both cards face down again.
        card->faceUp = matched;
    }
    m_selected.clear();
    m_busy = false;
    return matched;
}

bool MemoryMatchGame::finished() const
{
    return !m_cards.isEmpty() && std::all_of(m_cards.begin(), m_cards.end(), [](const GameCard &c) { return c.matched; });
}

bool MemoryMatchGame::claimAward()
{
    if (m_awarded || !finished()) {
        return false;
    }
    // Later calls return false until newGame clears the flag.
    m_awarded = true;
    return true;
}

} // namespace lumivra
