/*
 * Defines the six English word sort rounds, each a pair of bin titles with eight words marked for
 * the left or right bin. The word lists and the round table are constants in an anonymous
 * namespace, and wordSortRounds hands out a span over the table, so every title and word stays
 * valid for the whole run.
 */
#include "features/student/phonics/content/WordSortRound.h"

namespace lumivra::content_en {

namespace {

// inLeftBin true sends a word to the round's leftBin title and false to rightBin: here "cat"
// belongs under "Short vowel" and "cake" under "Long vowel". Every list in this file has four left
// words followed by four right words.
constexpr WordSortItem kVowels[] = {
    {.word = "cat", .inLeftBin = true},
    {.word = "bed", .inLeftBin = true},
    {.word = "pig", .inLeftBin = true},
    {.word = "cup", .inLeftBin = true},
    {.word = "cake", .inLeftBin = false},
    {.word = "bee", .inLeftBin = false},
    {.word = "bike", .inLeftBin = false},
    {.word = "rope", .inLeftBin = false},
};
constexpr WordSortItem kShCh[] = {
    {.word = "ship", .inLeftBin = true},
    {.word = "shop", .inLeftBin = true},
    {.word = "fish", .inLeftBin = true},
    {.word = "wish", .inLeftBin = true},
    {.word = "chip", .inLeftBin = false},
    {.word = "chair", .inLeftBin = false},
    {.word = "lunch", .inLeftBin = false},
    {.word = "much", .inLeftBin = false},
};
constexpr WordSortItem kArOr[] = {
    {.word = "car", .inLeftBin = true},
    {.word = "star", .inLeftBin = true},
    {.word = "farm", .inLeftBin = true},
    {.word = "shark", .inLeftBin = true},
    {.word = "corn", .inLeftBin = false},
    {.word = "fork", .inLeftBin = false},
    {.word = "horse", .inLeftBin = false},
    {.word = "storm", .inLeftBin = false},
};
constexpr WordSortItem kBlCr[] = {
    {.word = "black", .inLeftBin = true},
    {.word = "blue", .inLeftBin = true},
    {.word = "blow", .inLeftBin = true},
    {.word = "blend", .inLeftBin = true},
    {.word = "crab", .inLeftBin = false},
    {.word = "cry", .inLeftBin = false},
    {.word = "crown", .inLeftBin = false},
    {.word = "cream", .inLeftBin = false},
};
constexpr WordSortItem kOiOy[] = {
    {.word = "coin", .inLeftBin = true},
    {.word = "boil", .inLeftBin = true},
    {.word = "soil", .inLeftBin = true},
    {.word = "point", .inLeftBin = true},
    {.word = "toy", .inLeftBin = false},
    {.word = "boy", .inLeftBin = false},
    {.word = "joy", .inLeftBin = false},
    {.word = "enjoy", .inLeftBin = false},
};
// The same prefix can sit on both sides of the split only by mistake, so each word here starts
// with exactly one of "un" or "re", matching its flag.
constexpr WordSortItem kUnRe[] = {
    {.word = "unlock", .inLeftBin = true},
    {.word = "undo", .inLeftBin = true},
    {.word = "unfair", .inLeftBin = true},
    {.word = "unhappy", .inLeftBin = true},
    {.word = "replay", .inLeftBin = false},
    {.word = "reread", .inLeftBin = false},
    {.word = "refill", .inLeftBin = false},
    {.word = "rewind", .inLeftBin = false},
};

// Bin titles and word list are tied by row: swapping leftBin and rightBin without flipping every
// inLeftBin flag in that list would sort each word into the wrong bin.
constexpr WordSortRound kRounds[] = {
    {.leftBin = "Short vowel", .rightBin = "Long vowel", .items = kVowels},
    {.leftBin = "SH sound", .rightBin = "CH sound", .items = kShCh},
    {.leftBin = "AR sound", .rightBin = "OR sound", .items = kArOr},
    {.leftBin = "BL blend", .rightBin = "CR blend", .items = kBlCr},
    {.leftBin = "OI sound", .rightBin = "OY sound", .items = kOiOy},
    {.leftBin = "UN- (not)", .rightBin = "RE- (again)", .items = kUnRe},
};

} // namespace

std::span<const WordSortRound> wordSortRounds()
{
    // The span covers all six rounds in declaration order.
    return kRounds;
}

} // namespace lumivra::content_en
