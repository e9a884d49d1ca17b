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
    const char *unlockedTitle;
};

namespace content_en {
const StudentTutorialContent &studentTutorial();
}

inline const StudentTutorialContent &studentTutorialContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const StudentTutorialContent &(*)()> byLocale[] = {
        {"en", &content_en::studentTutorial},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
