/*
 * Describes and animates the particle layers drawn over each holiday scene. Per-holiday specs are
 * tabulated once. buildHolidayParticles expands them into particles whose parameters come from a
 * generator seeded by the holiday, and holidayParticlePose maps a particle and a time t to its x,
 * y, r, k and a.
 */
#include "core/theme/HolidayParticles.h"

#include "core/theme/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <map>

namespace lumivra {

namespace {

std::vector<HolidayParticleSpec> specsOf(HolidayPack holiday)
{
    using M = HolidayMotion;
    const QString p1 = QStringLiteral("p1");
    const QString p2 = QStringLiteral("p2");
    const QString p3 = QStringLiteral("p3");
    switch (holiday) {
    case HolidayPack::christmas: return {{p1, M::fall, 16, 26}, {p2, M::twinkle, 7, 24}};
    case HolidayPack::halloween: return {{p1, M::fly, 5, 54}, {p2, M::rise, 3, 54}};
    case HolidayPack::independenceDay: return {{p1, M::burst, 4, 150}, {p2, M::twinkle, 9, 22}};
    case HolidayPack::easter: return {{p1, M::fall, 7, 36}, {p2, M::fly, 3, 44}};
    case HolidayPack::thanksgiving: return {{p1, M::fall, 10, 34}, {p2, M::fall, 8, 30}};
    case HolidayPack::newYear: return {{p1, M::fall, 22, 30}, {p2, M::rise, 5, 56}, {p3, M::burst, 3, 150}};
    case HolidayPack::valentines: return {{p1, M::rise, 11, 36}, {p2, M::rise, 7, 24}};
    case HolidayPack::stPatricks: return {{p1, M::fall, 12, 34}, {p2, M::twinkle, 6, 28}};
    case HolidayPack::hanukkah: return {{p1, M::twinkle, 8, 34}, {p2, M::fall, 9, 26}};
    case HolidayPack::mardiGras: return {{p1, M::fall, 20, 30}, {p2, M::twinkle, 7, 26}};
    case HolidayPack::diaDeMuertos: return {{p1, M::fall, 14, 32}, {p2, M::rise, 3, 44}};
    }
    return {};
}

} // namespace

const std::vector<HolidayParticleSpec> &holidayParticleSpecs(HolidayPack holiday)
{
    // The map is filled for every HolidayPack, so at() below finds each one, and the returned
    // reference stays valid.
    static const auto table = [] {
        std::map<HolidayPack, std::vector<HolidayParticleSpec>> specs;
        for (HolidayPack h : allHolidayPacks) {
            specs[h] = specsOf(h);
        }
        return specs;
    }();
    return table.at(holiday);
}

std::vector<HolidayParticle> buildHolidayParticles(HolidayPack holiday)
{
    // The seed depends only on the holiday: index 2 gives 2 × 104729 + 17 = 209475.
    SeededRandom random(static_cast<std::int64_t>(holidayIndex(holiday)) * 104729 + 17);
    std::vector<HolidayParticle> particles;
    for (const HolidayParticleSpec &spec : holidayParticleSpecs(holiday)) {
        for (int i = 0; i < spec.count; ++i) {
            HolidayParticle p;
            p.spec = spec;
            // Values are drawn in a fixed order per particle, so adding, removing or reordering a
            // draw changes every later value and all following particles.
            p.seed = random.nextInt(std::int64_t{1} << 30);
            p.x0 = random.nextDouble();
            p.y0 = random.nextDouble();
            p.phase = random.nextDouble();
            p.period = 9 + 9 * random.nextDouble();
            p.sway = 0.02 + 0.05 * random.nextDouble();
            p.waves = 1 + static_cast<int>(random.nextInt(3));
            p.spin = (random.nextDouble() - 0.5) * 6;
            p.scale = 0.7 + 0.6 * random.nextDouble();
            p.leftToRight = random.nextBool();
            particles.push_back(p);
        }
    }
    return particles;
}

double holidayFade(double p)
{
    // Fades in linearly over the first 6% of a cycle and out over the last 6%: p = 0.03 and p =
    // 0.97 both give 0.5.
    if (p < 0.06) {
        return p / 0.06;
    }
    if (p > 0.94) {
        return (1 - p) / 0.06;
    }
    return 1;
}

double holidayParticleProgress(const HolidayParticle &particle, double t)
{
    // Returns the fractional part of the cycles elapsed: t = 27, period 18 and phase 0.25 give
    // 1.75, so the progress is 0.75.
    const double l = t / particle.period + particle.phase;
    return l - std::floor(l);
}

HolidayParticlePose holidayParticlePose(const HolidayParticle &particle, double t)
{
    const double l = t / particle.period + particle.phase;
    const double cycle = std::floor(l);
    const double p = l - cycle;
    const double phi = std::numbers::pi * 2 * p;
    const double waves = particle.waves;
    HolidayParticlePose pose;
    switch (particle.spec.motion) {
    case HolidayMotion::fall:
        pose.x = particle.x0 + particle.sway * std::sin(waves * phi);
        // y runs from -0.08 at p = 0 to 1.08 at p = 1, outside the 0 to 1 range at both ends, and
        // the fade is near 0 there, which hides the jump back.
        pose.y = 1.16 * p - 0.08;
        pose.r = particle.spin * phi;
        pose.a = holidayFade(p);
        break;
    case HolidayMotion::rise:
        pose.x = particle.x0 + particle.sway * std::sin(waves * phi);
        pose.y = 1.08 - 1.16 * p;
        pose.r = 0.25 * std::sin(waves * phi);
        pose.a = holidayFade(p);
        break;
    case HolidayMotion::fly:
        // Flying particles cross from -0.15 to 1.15 in either direction and set no opacity,
        // keeping the pose's default.
        pose.x = (particle.leftToRight ? p : 1 - p) * 1.3 - 0.15;
        pose.y = 0.5 * particle.y0 + 0.12 + 0.03 * std::sin((waves + 1) * phi);
        pose.r = 0.15 * std::sin((waves + 2) * phi);
        break;
    case HolidayMotion::burst: {
        // Each cycle of a burst particle lands somewhere new and stays there for the cycle.
        SeededRandom place(particle.seed + static_cast<std::int64_t>(cycle) * 7919);
        const double u1 = place.nextDouble();
        const double u2 = place.nextDouble();
        pose.x = 0.12 + 0.76 * u1;
        pose.y = 0.08 + 0.4 * u2;
        // The burst lasts the first 45% of a cycle. k grows from 0.15 toward 1.14, and opacity
        // stays 1 until e reaches 1/6 (p ≈ 0.076), then falls to about 0.012 at p = 0.45. The rest
        // of the cycle is hidden.
        if (p < 0.45) {
            const double e = std::min(1.0, 2.2 * p);
            pose.k = e + 0.15;
            pose.a = std::min(1.0, 1.2 * (1 - e));
        } else {
            pose.k = 0;
            pose.a = 0;
        }
        break;
    }
    case HolidayMotion::twinkle: {
        // Uses t directly rather than the period, so every twinkle pulses at the same rate, offset
        // only by phase; v spans 0 to 1, giving opacity 0.25 to 1 and k 0.55 to 1.15.
        const double v = 0.5 + 0.5 * std::sin(2.2 * t + std::numbers::pi * 2 * particle.phase);
        pose.x = particle.x0;
        pose.y = particle.y0;
        pose.k = 0.55 + 0.6 * v;
        pose.r = 0.4 * v;
        pose.a = 0.25 + 0.75 * v;
        break;
    }
    }
    return pose;
}

double holidayTopSceneShift(double t)
{
    // Oscillates between -3 and 3, repeating every 2π/0.9 ≈ 6.98 units of t.
    return 3 * std::sin(0.9 * t);
}

} // namespace lumivra
