#pragma once

#include <span>
#include <string_view>

namespace lumivra {

struct WordSortItem {
    const char *word;
    bool inLeftBin;
};

// One pair of bins of the Word Sort game with its eight words.
struct WordSortRound {
    const char *leftBin;
    const char *rightBin;
    std::span<const WordSortItem> items;
};

// The six rounds (English only; every language reads the English ones).
std::span<const WordSortRound> wordSortRoundsFor(std::string_view languageCode);

namespace content_en {
std::span<const WordSortRound> wordSortRounds();
}

} // namespace lumivra
