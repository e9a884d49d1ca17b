/*
 * Maps a pack to its background gradient and particle kind. The seasonal packs share one top
 * colour and differ in bottom colour and particles.
 */
#include "core/theme/ThemePackStyle.h"

namespace lumivra {

ThemePackStyle themePackStyle(ThemePack pack)
{
    const QColor brand = QColor::fromRgba(0xFF0284C7);
    switch (pack) {
    case ThemePack::spring: return {brand, QColor::fromRgba(0xFFFBCFE8), ParticleKind::petal};
    case ThemePack::summer: return {brand, QColor::fromRgba(0xFFFDE68A), ParticleKind::sparkle};
    case ThemePack::autumn: return {brand, QColor::fromRgba(0xFFF97316), ParticleKind::leaf};
    case ThemePack::winter: return {brand, QColor::fromRgba(0xFFE0F2FE), ParticleKind::snowflake};
    case ThemePack::defaultPack: break;
    }
    // The default pack gets equal gradient ends and no particles, which screensAreTransparent
    // reads as a plain background.
    const QColor plain = QColor::fromRgba(0xFFF0F7FF);
    return {plain, plain, ParticleKind::none};
}

} // namespace lumivra
