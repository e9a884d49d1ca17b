#pragma once

#include "core/theme/ThemeColors.h"

#include <QColor>

// Named colours of the lesson player, the exercises and the journal.
namespace lumivra::lesson_colors {

inline QColor right() { return QColor::fromRgba(theme_colors::success); }         // a right answer's outline
inline QColor rightText() { return QColor::fromRgba(theme_colors::successText); } // dark green for texts
inline QColor rightFill() { return QColor::fromRgba(theme_colors::successPale); }
inline QColor wrong() { return QColor::fromRgba(theme_colors::danger); }
inline QColor wrongFill() { return QColor::fromRgba(theme_colors::dangerPale); }
inline QColor neutral() { return QColor::fromRgba(theme_colors::borderStrong); } // grey outline, not chosen
inline QColor muted() { return QColor::fromRgba(theme_colors::muted); }          // small grey texts
inline QColor heading() { return QColor::fromRgba(theme_colors::headingBlue); }  // bold blue headings
inline QColor tint() { return QColor::fromRgba(theme_colors::brandPale); }       // light blue boxes
inline QColor panel() { return QColor::fromRgba(theme_colors::surfaceSoft); }    // grey boxes
inline QColor card() { return QColor::fromRgba(theme_colors::white); }
inline QColor ink() { return QColor::fromRgba(theme_colors::heading); }
inline QColor mediaBackground() { return QColor::fromRgba(theme_colors::black); }
inline QColor mediaText() { return QColor::fromRgba(theme_colors::border); }
inline QColor track() { return QColor::fromRgba(theme_colors::border); }

} // namespace lumivra::lesson_colors
