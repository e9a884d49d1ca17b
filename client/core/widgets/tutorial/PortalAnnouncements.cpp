/*
 * Builds the two one-step announcements from the theme-pack and holiday content for the language
 * code: the seasonal theme first, with the palette icon, then the holiday theme, with the
 * celebration icon. Titles and bodies are converted from UTF-8.
 */
#include "core/widgets/tutorial/PortalAnnouncements.h"

#include "core/theme/HolidayContent.h"
#include "core/theme/ThemePackContent.h"

namespace lumivra::widgets {

std::pair<TutorialStep, TutorialStep> portalAnnouncements(const QString &languageCode)
{
    const ThemePackContent &theme = themePackContentFor(languageCode);
    const HolidayContent &holiday = holidayContentFor(languageCode);
    return {
        TutorialStep{QStringLiteral("palette"), QString::fromUtf8(theme.announcementTitle),
                     QString::fromUtf8(theme.announcementBody)},
        TutorialStep{QStringLiteral("celebration"), QString::fromUtf8(holiday.announcementTitle),
                     QString::fromUtf8(holiday.announcementBody)},
    };
}

} // namespace lumivra::widgets
