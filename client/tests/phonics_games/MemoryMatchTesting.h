#pragma once

#include "features/student/phonics/data/MemoryMatchGame.h"

#include <cstring>

namespace lumivra::testing {

// Where the sound card (`isLabel`) or the word card of `key` lies, or -1.
inline int positionOf(const MemoryMatchGame &game, const char *key, bool isLabel)
{
    const QList<GameCard> &cards = game.cards();
    for (int i = 0; i < cards.size(); ++i) {
        if (std::strcmp(cards[i].pair.key, key) == 0 && cards[i].isLabel == isLabel) {
            return i;
        }
    }
    return -1;
}

// Two keys of different pairs on the board.
inline std::pair<const char *, const char *> twoKeys(const MemoryMatchGame &game)
{
    const char *first = game.cards().first().pair.key;
    for (const GameCard &card : game.cards()) {
        if (std::strcmp(card.pair.key, first) != 0) {
            return {first, card.pair.key};
        }
    }
    return {first, first};
}

} // namespace lumivra::testing
