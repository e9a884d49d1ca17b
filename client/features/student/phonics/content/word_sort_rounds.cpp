/*
 * Chooses the word sort rounds for a language by calling the function that the locale table gives
 * for its code.
 */
#include "features/student/phonics/content/WordSortRound.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<std::span<const WordSortRound> (*)()> kWordSortRoundsByLocale[] = {
    {.code = "en", .value = &content_en::wordSortRounds},
};
} // namespace

std::span<const WordSortRound> wordSortRoundsFor(std::string_view languageCode)
{
    return pickLocale(kWordSortRoundsByLocale, languageCode)();
}

} // namespace lumivra
