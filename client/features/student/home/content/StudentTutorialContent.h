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

inline const StudentTutorialContent &studentTutorialContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const StudentTutorialContent &(*)()> byLocale[] = {
        {"en", &content_en::studentTutorial},
        {"es", &content_es::studentTutorial},
        {"af", &content_af::studentTutorial},
        {"zu", &content_zu::studentTutorial},
        {"st", &content_st::studentTutorial},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
