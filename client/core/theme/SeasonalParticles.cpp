/*
 * Builds a fixed set of 18 falling particles per kind from a seeded generator, then computes each
 * one's pose from time alone, so the overlay keeps no animation state between frames. The shape
 * and stroke helpers give the path a painter draws at that pose, filled or stroked depending on
 * the kind.
 */
#include "core/theme/SeasonalParticles.h"

#include "core/theme/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivra {

std::vector<SeasonalParticle> buildSeasonalParticles(ParticleKind kind)
{
    // `none` gets no particles, which leaves the overlay empty.
    if (kind == ParticleKind::none) {
        return {};
    }
    // The seed is the kind's position in the enum times 7919 (leaf is 1, giving 7919), so each
    // kind has its own fixed sequence.
    SeededRandom random(static_cast<std::int64_t>(kind) * 7919);
    std::vector<SeasonalParticle> particles;
    particles.reserve(seasonalParticleCount);
    // Each particle takes its values from the generator in this exact order; reordering or adding
    // a draw changes every particle after it.
    for (int i = 0; i < seasonalParticleCount; ++i) {
        SeasonalParticle p;
        p.x = random.nextDouble();
        // Sizes run from 10 to 20 px, start offsets up to 20 s, fall times from 9 to 18 s.
        p.size = 10 + 10 * random.nextDouble();
        p.offset = 20000 * random.nextDouble();
        p.fallTime = 9000 + 9000 * random.nextDouble();
        p.swayAmplitude = 0.03 + 0.05 * random.nextDouble();
        p.swayWaves = 1 + 2 * random.nextDouble();
        p.swayPhase = std::numbers::pi * 2 * random.nextDouble();
        // The sign and the size of the spin are drawn separately, giving 0.3 to 1 radian per
        // second in either direction.
        const bool negative = random.nextBool();
        const double magnitude = 0.3 + 0.7 * random.nextDouble();
        p.spin = negative ? -magnitude : magnitude;
        particles.push_back(p);
    }
    return particles;
}

SeasonalParticlePose seasonalParticlePose(const SeasonalParticle &particle, double t)
{
    const double ms = t * 1000;
    // The offset staggers particles along their fall; for example, offset 5000 ms, fall time 10000
    // ms and t = 7 s give (5000 + 7000) mod 10000 / 10000 = 0.2.
    const double q = std::fmod(particle.offset + ms, particle.fallTime) / particle.fallTime;
    SeasonalParticlePose pose;
    pose.q = q;
    // The sway completes `swayWaves` waves per fall and is clamped so a particle near an edge
    // never leaves the layer.
    pose.x = std::clamp(particle.x + std::sin(particle.swayWaves * q * std::numbers::pi * 2 + particle.swayPhase)
                            * particle.swayAmplitude,
                        0.0, 1.0);
    // Rotation grows with t and is never wrapped.
    pose.rotation = (ms / 1000) * particle.spin;
    // Fades in over the first 10 % of the fall and out over the last 10 %, at most 0.55; at q =
    // 0.05 the opacity is 0.55 × 0.5 = 0.275.
    pose.opacity = 0.55 * std::min(std::clamp(10 * q, 0.0, 1.0), std::clamp(10 * (1 - q), 0.0, 1.0));
    return pose;
}

QPainterPath seasonalParticleShape(ParticleKind kind, double size)
{
    QPainterPath path;
    const double half = size / 2;
    switch (kind) {
    case ParticleKind::leaf:
        // Two quadratic curves join the top tip to the bottom tip, bulging right and then left.
        path.moveTo(0, -half);
        path.quadTo(half, -size / 4, 0, half);
        path.quadTo(-half, -size / 4, 0, -half);
        path.closeSubpath();
        break;
    case ParticleKind::snowflake:
        // Three lines through the centre, 60° apart, give six arms; the path has no area, which is
        // why it is stroked.
        for (double degrees : {0.0, 60.0, 120.0}) {
            const double a = degrees * std::numbers::pi * 2 / 360;
            const double dx = std::cos(a) * half;
            const double dy = std::sin(a) * half;
            path.moveTo(-dx, -dy);
            path.lineTo(dx, dy);
        }
        break;
    case ParticleKind::petal:
        // The petal is as wide as `size` and 0.7 of it high.
        path.addEllipse(QPointF(0, 0), half, 0.35 * size);
        break;
    case ParticleKind::sparkle:
        for (int i = 0; i < 8; ++i) {
            // Points at 0°, 90°, ... on radius size/2; inner corners halfway between on size/6.
            const double a = i * std::numbers::pi * 2 / 8;
            // Alternating radii make a four-pointed star.
            const double radius = (i % 2 == 0) ? half : size / 6;
            const QPointF corner(std::cos(a) * radius, std::sin(a) * radius);
            if (i == 0) {
                path.moveTo(corner);
            } else {
                path.lineTo(corner);
            }
        }
        path.closeSubpath();
        break;
    case ParticleKind::none:
        break;
    }
    return path;
}

bool seasonalShapeIsStroked(ParticleKind kind)
{
    return kind == ParticleKind::snowflake;
}

double seasonalStrokeWidth(double size)
{
    // For example, a 15 px snowflake is stroked 1.8 px wide.
    return 0.12 * size;
}

} // namespace lumivra
