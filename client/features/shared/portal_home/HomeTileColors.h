#pragma once

#include <QColor>

namespace lumivra::home_colors {

// Tile colours shared by the portal homes.
QColor themeColor(); // the interface theme's primary colour
inline QColor green() { return QColor::fromRgba(0xFF4CAF50); }
inline QColor deepOrange() { return QColor::fromRgba(0xFFFF5722); }
inline QColor deepPurple() { return QColor::fromRgba(0xFF673AB7); }
inline QColor nearBlack() { return QColor::fromRgba(0xDE000000); } // 87 % black
inline QColor destructiveRed() { return QColor::fromRgba(0xFFDC2626); }

} // namespace lumivra::home_colors
