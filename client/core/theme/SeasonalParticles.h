#pragma once

#include "core/theme/ParticleKind.h"

#include <QPainterPath>

#include <vector>

namespace lumivra {

struct SeasonalParticle {
    double x = 0;             // fraction of the width
    double size = 10;         // logical pixels
    double offset = 0;        // milliseconds
    double fallTime = 9000;   // milliseconds from top to bottom
    double swayAmplitude = 0; // fraction of the width
    double swayWaves = 1;
    double swayPhase = 0;     // radians
    double spin = 0;          // radians per second
};

// Where a seasonal particle is at a moment: X and q as fractions of width and height.
struct SeasonalParticlePose {
    double x = 0;
    double q = 0;
    double rotation = 0; // radians
    double opacity = 0;
};

inline constexpr int seasonalParticleCount = 18;

// Always the same 18 particles for the same kind; none for `ParticleKind::none`.
std::vector<SeasonalParticle> buildSeasonalParticles(ParticleKind kind);

// The pose at time t seconds of the overlay's 1000-second cycle.
SeasonalParticlePose seasonalParticlePose(const SeasonalParticle &particle, double t);

// The outline of a particle of `size`, centred on the origin. A snowflake is made of strokes,
// so its path is meant to be stroked with `seasonalStrokeWidth`; the other shapes are filled.
QPainterPath seasonalParticleShape(ParticleKind kind, double size);
bool seasonalShapeIsStroked(ParticleKind kind);
double seasonalStrokeWidth(double size);

} // namespace lumivra
