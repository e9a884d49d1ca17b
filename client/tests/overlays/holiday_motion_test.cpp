/*
 * Tests the pose function of holiday particles, one motion kind at a time: falling and rising
 * pictures fade at their wrap, bursts grow and vanish early in each cycle, twinkles pulse in
 * place, and flying pictures cross the screen. Each test collects the particles of one motion from
 * every holiday pack and samples holidayParticlePose at chosen points in a cycle, using timeAt to
 * turn a progress value into a time. A last test checks the sway of the top scene.
 */
#include "core/theme/HolidayParticles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivra;

namespace {

// The time at which a particle is at progress p of its `cycle`-th cycle.
double timeAt(const HolidayParticle &particle, double p, int cycle = 3)
{
    // Inverts progress = t / period + phase: t = (cycle + p − phase) · period gives t / period +
    // phase = cycle + p. For example, period 10, phase 0.2, p 0.5 and cycle 3 give t = 33.
    return (cycle + p - particle.phase) * particle.period;
}

std::vector<HolidayParticle> particlesMoving(HolidayMotion motion)
{
    std::vector<HolidayParticle> found;
    // Particles are gathered in pack order and build order, so front() picks the same particle on
    // every run.
    for (HolidayPack holiday : allHolidayPacks) {
        for (const HolidayParticle &particle : buildHolidayParticles(holiday)) {
            if (particle.spec.motion == motion) {
                found.push_back(particle);
            }
        }
    }
    return found;
}

} // namespace

TEST(HolidayMotion, FallingAndRisingPicturesAreTransparentWhenTheyWrap)
{
    for (HolidayMotion motion : {HolidayMotion::fall, HolidayMotion::rise}) {
        const auto particles = particlesMoving(motion);
        ASSERT_FALSE(particles.empty());
        for (const HolidayParticle &particle : particles) {
            // Alpha is 0 at both ends of the cycle, exactly 0.5 at 3% and exactly 1 at mid-cycle.
            EXPECT_NEAR(holidayParticlePose(particle, timeAt(particle, 0.0)).a, 0.0, 1e-6);
            EXPECT_NEAR(holidayParticlePose(particle, timeAt(particle, 0.9999)).a, 0.0, 0.01);
            EXPECT_NEAR(holidayParticlePose(particle, timeAt(particle, 0.03)).a, 0.5, 1e-6);
            EXPECT_DOUBLE_EQ(holidayParticlePose(particle, timeAt(particle, 0.5)).a, 1.0);
        }
    }
    // The wrap happens off-screen: a fall starts above the top edge and ends below the bottom.
    const HolidayParticle falling = particlesMoving(HolidayMotion::fall).front();
    // Just after progress 0 a fall is at y −0.08, above the top edge; just before 1 it is at 1.08,
    // below the bottom, so the jump back happens out of view.
    EXPECT_NEAR(holidayParticlePose(falling, timeAt(falling, 1e-7)).y, -0.08, 1e-6);
    EXPECT_NEAR(holidayParticlePose(falling, timeAt(falling, 1 - 1e-7, 2)).y, 1.08, 1e-6);
}

TEST(HolidayMotion, BurstIsInvisibleFromProgress045)
{
    const auto particles = particlesMoving(HolidayMotion::burst);
    ASSERT_EQ(particles.size(), 7u); // four on the Fourth of July, three at New Year
    for (const HolidayParticle &particle : particles) {
        // Anything past progress 0.45 has alpha and scale k of exactly 0.
        for (double p : {0.45 + 1e-9, 0.5, 0.75, 0.999}) {
            const HolidayParticlePose pose = holidayParticlePose(particle, timeAt(particle, p));
            EXPECT_EQ(pose.a, 0.0) << p;
            EXPECT_EQ(pose.k, 0.0) << p;
        }
        const HolidayParticlePose start = holidayParticlePose(particle, timeAt(particle, 0.0));
        // The expected values fit k = 0.15 + 2.2p and a = min(1, 1.2(1 − 2.2p)). At p 0 this gives
        // a = 1.0 (1.2 capped); at 0.25, k 0.7 and a 0.54; at 0.44, k 1.118 and a 0.0384.
        EXPECT_NEAR(start.k, 0.15, 1e-6);
        EXPECT_NEAR(start.a, 1.0, 1e-6);
        const HolidayParticlePose growing = holidayParticlePose(particle, timeAt(particle, 0.25));
        EXPECT_NEAR(growing.k, 0.55 + 0.15, 1e-6);
        EXPECT_NEAR(growing.a, 1.2 * 0.45, 1e-6);
        const HolidayParticlePose last = holidayParticlePose(particle, timeAt(particle, 0.44));
        EXPECT_NEAR(last.k, 2.2 * 0.44 + 0.15, 1e-6);
        EXPECT_NEAR(last.a, 1.2 * (1 - 2.2 * 0.44), 1e-6);
    }
}

TEST(HolidayMotion, BurstStaysPutWithinACycleAndMovesBetweenCycles)
{
    const HolidayParticle particle = particlesMoving(HolidayMotion::burst).front();
    // Position is fixed within a cycle but differs between cycles. Over 39 cycles, x stays in
    // [0.12, 0.88) and y in [0.08, 0.48).
    const HolidayParticlePose early = holidayParticlePose(particle, timeAt(particle, 0.05, 4));
    const HolidayParticlePose late = holidayParticlePose(particle, timeAt(particle, 0.4, 4));
    const HolidayParticlePose next = holidayParticlePose(particle, timeAt(particle, 0.05, 5));
    EXPECT_DOUBLE_EQ(early.x, late.x);
    EXPECT_DOUBLE_EQ(early.y, late.y);
    EXPECT_FALSE(early.x == next.x && early.y == next.y);
    for (int cycle = 1; cycle < 40; ++cycle) {
        const HolidayParticlePose pose = holidayParticlePose(particle, timeAt(particle, 0.1, cycle));
        EXPECT_GE(pose.x, 0.12);
        EXPECT_LT(pose.x, 0.88);
        EXPECT_GE(pose.y, 0.08);
        EXPECT_LT(pose.y, 0.48);
    }
}

TEST(HolidayMotion, TwinkleStaysWithinItsRanges)
{
    const auto particles = particlesMoving(HolidayMotion::twinkle);
    ASSERT_FALSE(particles.empty());
    double lowest = 1, highest = 0;
    for (const HolidayParticle &particle : particles) {
        // Sampled every 0.173 s for 30 s: position stays at x0, y0, and k, r and a stay within
        // their ranges. The lowest and highest alpha values show that it really swings across most
        // of 0.25 to 1.
        for (double t = 0; t < 30; t += 0.173) {
            const HolidayParticlePose pose = holidayParticlePose(particle, t);
            EXPECT_DOUBLE_EQ(pose.x, particle.x0);
            EXPECT_DOUBLE_EQ(pose.y, particle.y0);
            EXPECT_GE(pose.k, 0.55 - 1e-9);
            EXPECT_LE(pose.k, 1.15 + 1e-9);
            EXPECT_GE(pose.r, -1e-9);
            EXPECT_LE(pose.r, 0.4 + 1e-9);
            EXPECT_GE(pose.a, 0.25 - 1e-9);
            EXPECT_LE(pose.a, 1.0 + 1e-9);
            lowest = std::min(lowest, pose.a);
            highest = std::max(highest, pose.a);
        }
    }
    EXPECT_LT(lowest, 0.3);
    EXPECT_GT(highest, 0.95);
    // v = 1 when 2.2 t + 2π phase = π/2.
    const HolidayParticle &first = particles.front();
    // Adding 2π·10 moves to the same peak ten turns later.
    const double t = (M_PI / 2 - 2 * M_PI * first.phase + 2 * M_PI * 10) / 2.2;
    const HolidayParticlePose peak = holidayParticlePose(first, t);
    // At the peak, k, r and a all reach their maxima: 1.15, 0.4 and 1.0.
    EXPECT_NEAR(peak.k, 1.15, 1e-9);
    EXPECT_NEAR(peak.r, 0.4, 1e-9);
    EXPECT_NEAR(peak.a, 1.0, 1e-9);
}

TEST(HolidayMotion, FlyingPicturesCrossInTheirOwnDirection)
{
    const auto particles = particlesMoving(HolidayMotion::fly);
    bool sawLeftToRight = false, sawRightToLeft = false;
    for (const HolidayParticle &particle : particles) {
        const double start = holidayParticlePose(particle, timeAt(particle, 1e-7)).x;
        const double middle = holidayParticlePose(particle, timeAt(particle, 0.5)).x;
        const double end = holidayParticlePose(particle, timeAt(particle, 0.999)).x;
        if (particle.leftToRight) {
            sawLeftToRight = true;
            // A flying picture enters at x −0.15 or 1.15, just off-screen, passes 0.5 at mid-cycle
            // and moves steadily toward the far side. At 30% of a cycle it is fully opaque with y
            // in [0.09, 0.65].
            EXPECT_NEAR(start, -0.15, 1e-6);
            EXPECT_LT(start, middle);
            EXPECT_LT(middle, end);
        } else {
            sawRightToLeft = true;
            EXPECT_NEAR(start, 1.15, 1e-6);
            EXPECT_GT(start, middle);
            EXPECT_GT(middle, end);
        }
        EXPECT_NEAR(middle, 0.5, 1e-9);
        const HolidayParticlePose pose = holidayParticlePose(particle, timeAt(particle, 0.3));
        EXPECT_EQ(pose.a, 1.0);
        EXPECT_GE(pose.y, 0.09);
        EXPECT_LE(pose.y, 0.65);
    }
    EXPECT_TRUE(sawLeftToRight);
    EXPECT_TRUE(sawRightToLeft);
}

TEST(HolidayMotion, TopSceneSwaysThreePixels)
{
    // The three points fit 3·sin(0.9t): at t = π/1.8 the angle is a quarter turn, giving +3, and
    // at three times that it is three quarters of a turn, giving −3.
    EXPECT_DOUBLE_EQ(holidayTopSceneShift(0), 0);
    EXPECT_NEAR(holidayTopSceneShift(M_PI / 1.8), 3, 1e-9);
    EXPECT_NEAR(holidayTopSceneShift(3 * M_PI / 1.8), -3, 1e-9);
}
