/*
 * Computes the student shell's layout from the window size alone: rail or bottom bar, their sizes,
 * and which tab a tap on the bar hits.
 */
#include "core/shell/StudentNavGeometry.h"

#include <algorithm>

namespace lumivra::shell {

bool isWide(QSizeF window) { return window.width() >= 840 || window.width() > window.height(); }

double railWidth(QSizeF window)
{
    if (window.height() >= 600) {
        return 156;
    }
    // Height 480 gives (80 − 8) × 0.55 + 28 = 67.6; height 300 gives 51.1, which is clamped to 64.
    return std::clamp((window.height() / 6 - 8) * 0.55 + 28, 64.0, 156.0);
}

QSizeF barSize(QSizeF window)
{
    const double w = 0.98 * window.width();
    const double h = 0.16 * window.height();
    // A 400 × 800 window gives w 392 and h 128; since 392/3 > 128, the height limits the bar to
    // 384 × 128.
    if (w / 3 > h) {
        return {3 * h, h};
    }
    return {w, w / 3};
}

double bottomAreaHeight(QSizeF window) { return barSize(window).height() + 12; }

double bottomClearance(QSizeF window)
{
    if (isWide(window)) {
        return 0;
    }
    return barSize(window).height() + 12 + 16;
}

std::optional<int> tabAtBarX(double x, double barWidth)
{
    // Guards the division; an x that falls in a gap between tap areas also yields no tab.
    if (barWidth <= 0) {
        return std::nullopt;
    }
    const double fraction = x / barWidth;
    for (int tab = 0; tab < kStudentTabCount; ++tab) {
        const TapArea area = kStudentBarTapAreas[size_t(tab)];
        if (fraction >= area.left && fraction < area.left + area.width) {
            return tab;
        }
    }
    return std::nullopt;
}

QRectF glowRect(int tab, QSizeF bar)
{
    // Out-of-range tabs are clamped to the first or last area.
    const TapArea area = kStudentBarTapAreas[size_t(std::clamp(tab, 0, kStudentTabCount - 1))];
    const double height = 0.7 * bar.height();
    return {area.left * bar.width(), (bar.height() - height) / 2, area.width * bar.width(), height};
}

} // namespace lumivra::shell
