#pragma once

#include <QString>

#include <array>

namespace lumivra {

// Texts of the theme picker's holiday section and of the holiday announcement.
struct HolidayContent {
    const char *sectionTitle;
    const char *autoLabel;
    const char *autoSubtitle;
    const char *offLabel;
    const char *offSubtitle;
    const char *countryLimitedSubtitle;
    const char *announcementTitle;
    const char *announcementBody;
    std::array<const char *, 11> names; // in `HolidayPack` order; null shows the holiday's enum name
};

// English when the language has no record.
const HolidayContent &holidayContentFor(const QString &languageCode);

} // namespace lumivra
