#pragma once

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemePack.h"

#include <QColor>
#include <QPalette>
#include <QString>

namespace lumivra {

// Dynamic properties that the application style sheet styles. Widgets opt in by setting the
// property to true (plain QWidget subclasses also need Qt::WA_StyledBackground).
namespace vey_style {
inline constexpr char card[] = "veyCard";                   // white rounded card
inline constexpr char appBar[] = "veyAppBar";               // white bar, dark blue text
inline constexpr char screen[] = "veyScreen";               // a page's own background
inline constexpr char bottomNav[] = "veyBottomNav";         // white bottom navigation bar
inline constexpr char navSelected[] = "veyNavSelected";     // the current tab of that bar
inline constexpr char textButton[] = "veyTextButton";       // a flat text-only button
} // namespace vey_style

// The interface theme of a pack: a palette plus one application style sheet.
struct VeyTheme {
    QPalette palette;
    QString styleSheet;
    QColor primary;            // the scheme's primary colour
    QColor screenBackground;   // transparent when the background layers must show through
    bool transparentScreens = false;
};

inline constexpr QRgb brandColor = theme_colors::brand;
inline constexpr QRgb appBarForeground = theme_colors::appBarText;
inline constexpr QRgb plainBackground = 0xFFF0F7FF;

VeyTheme buildVeyTheme(ThemePack pack, bool holidayActive);
// Whether screens are see-through, so the pack's gradient or the holiday backdrop shows behind them.
bool screensAreTransparent(ThemePack pack, bool holidayActive);

} // namespace lumivra
