/*
 * Maps each particle kind to the single colour its particles are drawn in.
 */
#include "core/theme/ParticleKind.h"

namespace lumivra {

QColor particleColor(ParticleKind kind)
{
    switch (kind) {
    case ParticleKind::leaf: return QColor::fromRgba(0xFFC2410C);
    case ParticleKind::snowflake: return QColor(Qt::white);
    case ParticleKind::petal: return QColor::fromRgba(0xFFF472B6);
    case ParticleKind::sparkle: return QColor::fromRgba(0xFFFACC15);
    // `none`, and any value outside the enum, falls through to a fully transparent colour, so
    // nothing shows.
    case ParticleKind::none: break;
    }
    return QColor(Qt::transparent);
}

} // namespace lumivra
