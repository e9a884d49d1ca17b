#pragma once

#include <QColor>

namespace lumivra {

// What the seasonal overlay lets fall; the position in this order seeds its particles.
enum class ParticleKind { none, leaf, snowflake, petal, sparkle };

QColor particleColor(ParticleKind kind);

} // namespace lumivra
