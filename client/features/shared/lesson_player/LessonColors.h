#pragma once

#include <QColor>

// Named colours of the lesson player, the exercises and the journal.
namespace lumivra::lesson_colors {

inline QColor right() { return QColor::fromRgba(0xFF16A34A); }     // a right answer's outline
inline QColor rightText() { return QColor::fromRgba(0xFF166534); } // dark green for texts
inline QColor rightFill() { return QColor::fromRgba(0xFFDCFCE7); }
inline QColor wrong() { return QColor::fromRgba(0xFFDC2626); }
inline QColor wrongFill() { return QColor::fromRgba(0xFFFEE2E2); }
inline QColor neutral() { return QColor::fromRgba(0xFFCBD5E1); }  // grey outline, not chosen
inline QColor muted() { return QColor::fromRgba(0xFF64748B); }    // small grey texts
inline QColor heading() { return QColor::fromRgba(0xFF1D4ED8); }  // bold blue headings
inline QColor tint() { return QColor::fromRgba(0xFFE0F2FE); }     // light blue boxes
inline QColor panel() { return QColor::fromRgba(0xFFF1F5F9); }    // grey boxes
inline QColor card() { return QColor::fromRgba(0xFFFFFFFF); }
inline QColor ink() { return QColor::fromRgba(0xFF0F172A); }
inline QColor mediaBackground() { return QColor::fromRgba(0xFF000000); }
inline QColor mediaText() { return QColor::fromRgba(0xFFE2E8F0); }
inline QColor track() { return QColor::fromRgba(0xFFE2E8F0); }

} // namespace lumivra::lesson_colors
