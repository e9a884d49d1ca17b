/*
 * Supplies the fixed English list of letter and sound pairs for the memory match game. Each entry
 * holds a key that decides matching, a label shown on one card, an example word and an image path.
 * The table has static storage, so the span handed out never dangles.
 */
#include "features/student/phonics/content/PhonicsGamePair.h"

namespace lumivra {

// Returns the same table on every call. MemoryMatchGame takes a span of these entries and copies
// them before shuffling, so the order written here does not set the order of play.
std::span<const PhonicsGamePair> phonicsGamePairs()
{
    // Keys must stay unique, because MemoryMatchGame pairs two cards only when their keys compare
    // equal with strcmp; a repeated key would let cards from different entries match. The label
    // can differ from the key, as "un" shows "un-". Only the first eight entries have an image;
    // the other eighteen have an empty imagePath.
    static constexpr PhonicsGamePair pairs[] = {
        {.key = "a", .label = "A", .word = "Apple", .imagePath = "assets/images/phonics/apple.png"},
        {.key = "b", .label = "B", .word = "Ball", .imagePath = "assets/images/phonics/ball.png"},
        {.key = "c", .label = "C", .word = "Cat", .imagePath = "assets/images/phonics/cat.png"},
        {.key = "d", .label = "D", .word = "Dog", .imagePath = "assets/images/phonics/dog.png"},
        {.key = "s", .label = "S", .word = "Sun", .imagePath = "assets/images/phonics/sun.png"},
        {.key = "t", .label = "T", .word = "Turtle", .imagePath = "assets/images/phonics/turtle.png"},
        {.key = "m", .label = "M", .word = "Monkey", .imagePath = "assets/images/phonics/monkey.png"},
        {.key = "z", .label = "Z", .word = "Zebra", .imagePath = "assets/images/phonics/zebra.png"},
        {.key = "bl", .label = "bl", .word = "Black", .imagePath = ""},
        {.key = "cr", .label = "cr", .word = "Crab", .imagePath = ""},
        {.key = "st", .label = "st", .word = "Stop", .imagePath = ""},
        {.key = "tr", .label = "tr", .word = "Train", .imagePath = ""},
        {.key = "ar", .label = "ar", .word = "Car", .imagePath = ""},
        {.key = "or", .label = "or", .word = "Corn", .imagePath = ""},
        {.key = "er", .label = "er", .word = "Her", .imagePath = ""},
        {.key = "sh", .label = "sh", .word = "Ship", .imagePath = ""},
        {.key = "ch", .label = "ch", .word = "Chip", .imagePath = ""},
        {.key = "th", .label = "th", .word = "Thumb", .imagePath = ""},
        {.key = "ph", .label = "ph", .word = "Phone", .imagePath = ""},
        {.key = "ai", .label = "ai", .word = "Rain", .imagePath = ""},
        {.key = "ee", .label = "ee", .word = "Tree", .imagePath = ""},
        {.key = "oa", .label = "oa", .word = "Boat", .imagePath = ""},
        {.key = "oi", .label = "oi", .word = "Coin", .imagePath = ""},
        {.key = "ow", .label = "ow", .word = "Cow", .imagePath = ""},
        {.key = "un", .label = "un-", .word = "Unhappy", .imagePath = ""},
        {.key = "re", .label = "re-", .word = "Redo", .imagePath = ""},
    };
    // The array converts to a span over all 26 entries.
    return pairs;
}

} // namespace lumivra
