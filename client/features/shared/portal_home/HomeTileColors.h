#pragma once
#include "core/theme/ThemeColors.h"

#include <QColor>

namespace lumivra::home_colors {

// Tile colours shared by the portal homes.
QColor themeColor(); // the interface theme's primary colour
inline QColor green() { return QColor::fromRgba(theme_colors::tileGreen); }
inline QColor deepOrange() { return QColor::fromRgba(theme_colors::tileDeepOrange); }
inline QColor deepPurple() { return QColor::fromRgba(theme_colors::tileDeepPurple); }
inline QColor nearBlack() { return QColor::fromRgba(theme_colors::nearBlack); } // 87 % black
inline QColor destructiveRed() { return QColor::fromRgba(theme_colors::danger); }

} // namespace lumivra::home_colors
