#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

namespace lumivra::shell {

// Layout rules of the student shell, as pure functions of the window size.
struct TapArea {
    double left;  // fraction of the bar width
    double width; // fraction of the bar width
};

inline constexpr int kStudentTabCount = 6;
inline constexpr std::array<TapArea, kStudentTabCount> kStudentBarTapAreas{{
    {0.0046, 0.1561},
    {0.1671, 0.1565},
    {0.332, 0.1575},
    {0.4968, 0.1657},
    {0.6694, 0.163},
    {0.837, 0.1598},
}};

// Wide windows (width ≥ 840, or wider than tall) get the rail.
bool isWide(QSizeF window);
// Rail width: 156 from a height of 600; below, (h / 6 − 8) × 0.55 + 28 clamped to 64…156.
double railWidth(QSizeF window);
// The bar image's size in narrow windows (3 : 1, fitted in 98 % width × 16 % height).
QSizeF barSize(QSizeF window);
// Height of the transparent bottom area holding the bar: bar height + 12.
double bottomAreaHeight(QSizeF window);
// Inset student pages keep free at the bottom: 0 when wide, else bar + 12 + 16.
double bottomClearance(QSizeF window);
// The tab whose tap area holds x (0…bar width), if any.
std::optional<int> tabAtBarX(double x, double barWidth);
// Where the current tab's glow sits behind the bar image (bar coordinates).
QRectF glowRect(int tab, QSizeF bar);

} // namespace lumivra::shell
