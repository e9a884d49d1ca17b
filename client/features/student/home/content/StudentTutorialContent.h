/*
 * Declares the student tutorial's texts and one accessor per language namespace, and picks among
 * those accessors by language code. The free tour uses the welcome, badge, lessons and settings
 * pairs. The celebration step pairs unlockedTitle with lessonsBody. The texts are plain UTF-8 C
 * strings, which callers convert with QString::fromUtf8.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <string_view>

namespace lumivra {

// Texts of the student's portal tutorial.
struct StudentTutorialContent {
    const char *welcomeTitle;
    const char *welcomeBody;
    const char *badgeTitle;
    const char *badgeBody;
    const char *lessonsTitle;
    const char *lessonsBody;
    const char *settingsTitle;
    const char *settingsBody;
    // Title of the celebration step that opens the silver, gold and platinum tutorials.
    const char *unlockedTitle;
};

namespace content_en {
const StudentTutorialContent &studentTutorial();
}
namespace content_es {
const StudentTutorialContent &studentTutorial();
}
namespace content_af {
const StudentTutorialContent &studentTutorial();
}
namespace content_zu {
const StudentTutorialContent &studentTutorial();
}
namespace content_st {
const StudentTutorialContent &studentTutorial();
}

// The table holds function pointers. The pointer picked by pickLocale is called afterwards, so
// only the chosen language's content is fetched.
inline const StudentTutorialContent &studentTutorialContentFor(std::string_view languageCode)
{
    // The order of the entries matches the five language namespaces declared above.
    static constexpr LocaleEntry<const StudentTutorialContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::studentTutorial},
        {.code = "es", .value = &content_es::studentTutorial},
        {.code = "af", .value = &content_af::studentTutorial},
        {.code = "zu", .value = &content_zu::studentTutorial},
        {.code = "st", .value = &content_st::studentTutorial},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
