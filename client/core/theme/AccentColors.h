#pragma once

#include <QRgb>

namespace lumivra::theme_colors {

// Accents of the tip cards (and any card with the indigo-to-purple band).
inline constexpr QRgb indigo = 0xFF6366F1;
inline constexpr QRgb orchid = 0xFFA855F7;

} // namespace lumivra::theme_colors
