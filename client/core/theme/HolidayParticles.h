#pragma once

#include "core/theme/HolidayPack.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace lumivra {

enum class HolidayMotion { fall, rise, fly, burst, twinkle };

// One group of a holiday's particles: which picture, how it moves, how many and how big.
struct HolidayParticleSpec {
    QString picture; // "p1", "p2" or "p3"
    HolidayMotion motion;
    int count;
    double size; // logical pixels
};

struct HolidayParticle {
    HolidayParticleSpec spec;
    std::int64_t seed = 0;
    double x0 = 0;
    double y0 = 0;
    double phase = 0;
    double period = 9; // seconds per cycle
    double sway = 0;
    int waves = 1;
    double spin = 0;
    double scale = 1;
    bool leftToRight = true;
};

// Where and how a particle is drawn at a moment: x and y as fractions of the layer, scale k,
// rotation r in radians and opacity a.
struct HolidayParticlePose {
    double x = 0;
    double y = 0;
    double k = 1;
    double r = 0;
    double a = 1;
};

const std::vector<HolidayParticleSpec> &holidayParticleSpecs(HolidayPack holiday);

// Always the same particles for the same holiday.
std::vector<HolidayParticle> buildHolidayParticles(HolidayPack holiday);

// The pose at time t seconds of the overlay's 1000-second cycle.
HolidayParticlePose holidayParticlePose(const HolidayParticle &particle, double t);

// Progress of a particle through its current cycle, in [0, 1).
double holidayParticleProgress(const HolidayParticle &particle, double t);

// The fade of falling and rising particles: in over the first 6 % of a cycle, out over the last 6 %.
double holidayFade(double p);

// Drawn size in logical pixels (before the pose's scale k).
inline double holidayParticleSize(const HolidayParticle &particle)
{
    return particle.spec.size * particle.scale;
}

// Sideways shift of the top scene in pixels.
double holidayTopSceneShift(double t);

} // namespace lumivra
