#pragma once

#include <QColor>
#include <QString>

namespace lumivra {

// The interface's named colours. Screens use these names (or the palette of
// VeyTheme), never colour literals of their own.
namespace theme_colors {
inline constexpr QRgb brand = 0xFF0284C7;        // buttons, links, the current tab, banners
inline constexpr QRgb brandPale = 0xFFE0F2FE;    // a highlighted row on white
inline constexpr QRgb brandWash = 0xFFF0F9FF;    // a brand-tinted background
inline constexpr QRgb appBarText = 0xFF0C4A6E;   // dark blue titles
inline constexpr QRgb heading = 0xFF0F172A;      // headings and strong text
inline constexpr QRgb headingSoft = 0xFF1E293B;
inline constexpr QRgb body = 0xFF334155;         // running text
inline constexpr QRgb secondary = 0xFF475569;    // secondary text
inline constexpr QRgb muted = 0xFF64748B;        // hints, captions, grey icons
inline constexpr QRgb faint = 0xFF94A3B8;        // disabled text
inline constexpr QRgb borderStrong = 0xFFCBD5E1; // field borders
inline constexpr QRgb border = 0xFFE2E8F0;       // dividers and card borders
inline constexpr QRgb neutralBorder = 0xFFE5E7EB;
inline constexpr QRgb surfaceSoft = 0xFFF1F5F9;  // pressed rows, chips
inline constexpr QRgb surfacePale = 0xFFF8FAFC;  // page sections
inline constexpr QRgb danger = 0xFFDC2626;       // errors and destructive actions
inline constexpr QRgb success = 0xFF16A34A;
inline constexpr QRgb warningPale = 0xFFFEF3C7;  // the amber sample strip
inline constexpr QRgb warningText = 0xFF92400E;
inline constexpr QRgb star = 0xFFFACC15;
inline constexpr QRgb ink = 0xFF111827;
} // namespace theme_colors

// "#RRGGBB" of a named colour, for style sheets.
inline QString cssColor(QRgb rgb) { return QColor::fromRgb(rgb).name(QColor::HexRgb).toUpper(); }

} // namespace lumivra
