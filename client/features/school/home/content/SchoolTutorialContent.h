/*
 * Declares the tutorial's own texts and one accessor per language namespace. It also defines a
 * lookup that picks the accessor for a language code and calls it to get that language's table.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <string_view>

namespace lumivra {

// Texts of the school portal tutorial's own steps (steps 3 and 4 reuse the
// home's tile titles).
struct SchoolTutorialContent {
    // Plain C strings allow constexpr tables; the steps builder converts them from UTF-8.
    const char *welcomeTitle;
    const char *welcomeBody;
    const char *membersTitle;
    const char *membersBody;
    const char *settingsTitle;
    const char *settingsBody;
};

namespace content_en {
const SchoolTutorialContent &schoolTutorial();
}
namespace content_es {
const SchoolTutorialContent &schoolTutorial();
}
namespace content_af {
const SchoolTutorialContent &schoolTutorial();
}
namespace content_zu {
const SchoolTutorialContent &schoolTutorial();
}
namespace content_st {
const SchoolTutorialContent &schoolTutorial();
}

inline const SchoolTutorialContent &schoolTutorialContentFor(std::string_view languageCode)
{
    // The table holds function pointers, so only the chosen language's accessor ever runs. Each
    // code maps to the matching namespace's accessor.
    static constexpr LocaleEntry<const SchoolTutorialContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::schoolTutorial},
        {.code = "es", .value = &content_es::schoolTutorial},
        {.code = "af", .value = &content_af::schoolTutorial},
        {.code = "zu", .value = &content_zu::schoolTutorial},
        {.code = "st", .value = &content_st::schoolTutorial},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
