#pragma once

#include <QString>

#include <array>

namespace lumivra {

// Texts of the theme picker's pack section and of the seasonal announcement.
struct ThemePackContent {
    const char *pickerTitle;
    const char *settingsTitle;
    const char *autoLabel;
    const char *autoSubtitle;
    std::array<const char *, 5> packNames; // in `ThemePack` order
    const char *announcementTitle;
    const char *announcementBody;
};

// English when the language has no record.
const ThemePackContent &themePackContentFor(const QString &languageCode);

} // namespace lumivra
