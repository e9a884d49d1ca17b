/*
 * Checks that the holiday and seasonal particle builders are deterministic, comparing two builds
 * element by element. It also checks the particle count of each pack and that every generated
 * field stays within a fixed range. The seasonal pose is sampled for its fade curve and bounds,
 * and the seasonal shapes for their extents. sameParticle compares the holiday fields these checks
 * rely on.
 */
#include "core/theme/HolidayParticles.h"
#include "core/theme/SeasonalParticles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivra;

namespace {

bool sameParticle(const HolidayParticle &a, const HolidayParticle &b)
{
    // Exact == on doubles, so two builds must give identical values, not merely close ones;
    // spec.size is not compared.
    return a.spec.picture == b.spec.picture && a.spec.motion == b.spec.motion && a.seed == b.seed && a.x0 == b.x0
        && a.y0 == b.y0 && a.phase == b.phase && a.period == b.period && a.sway == b.sway && a.waves == b.waves
        && a.spin == b.spin && a.scale == b.scale && a.leftToRight == b.leftToRight;
}

} // namespace

TEST(ParticleGeneration, AHolidayAlwaysGetsTheSameParticlesInSpecOrder)
{
    // counts.at throws if a pack in allHolidayPacks is missing from this map, which fails the
    // test.
    const std::map<HolidayPack, int> counts{
        {HolidayPack::christmas, 23}, {HolidayPack::halloween, 8},   {HolidayPack::independenceDay, 13},
        {HolidayPack::easter, 10},    {HolidayPack::thanksgiving, 18}, {HolidayPack::newYear, 30},
        {HolidayPack::valentines, 18}, {HolidayPack::stPatricks, 18}, {HolidayPack::hanukkah, 17},
        {HolidayPack::mardiGras, 27}, {HolidayPack::diaDeMuertos, 17}};
    for (HolidayPack holiday : allHolidayPacks) {
        const auto first = buildHolidayParticles(holiday);
        const auto second = buildHolidayParticles(holiday);
        ASSERT_EQ(first.size(), static_cast<std::size_t>(counts.at(holiday)));
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_TRUE(sameParticle(first[i], second[i]));
        }
        // Ranges: seed in [0, 2^30), period [9, 18), sway [0.02, 0.07), waves 1 to 3 inclusive,
        // spin [−3, 3) and scale [0.7, 1.3).
        for (const HolidayParticle &p : first) {
            EXPECT_GE(p.seed, 0);
            EXPECT_LT(p.seed, std::int64_t{1} << 30);
            EXPECT_GE(p.period, 9);
            EXPECT_LT(p.period, 18);
            EXPECT_GE(p.sway, 0.02);
            EXPECT_LT(p.sway, 0.07);
            EXPECT_GE(p.waves, 1);
            EXPECT_LE(p.waves, 3);
            EXPECT_GE(p.spin, -3);
            EXPECT_LT(p.spin, 3);
            EXPECT_GE(p.scale, 0.7);
            EXPECT_LT(p.scale, 1.3);
        }
    }
    const auto newYear = buildHolidayParticles(HolidayPack::newYear);
    // Spec order decides which picture lands at which index, so reordering New Year's specs
    // changes these.
    EXPECT_EQ(newYear[0].spec.picture, QStringLiteral("p1"));
    EXPECT_EQ(newYear[22].spec.picture, QStringLiteral("p2"));
    EXPECT_EQ(newYear[27].spec.motion, HolidayMotion::burst);
    EXPECT_EQ(newYear[27].spec.size, 150);
    // Two different holidays must not produce the same first particle.
    EXPECT_FALSE(sameParticle(buildHolidayParticles(HolidayPack::christmas)[0],
                              buildHolidayParticles(HolidayPack::halloween)[0]));
}

TEST(ParticleGeneration, SeasonalKindsAlwaysGetTheSameEighteenParticles)
{
    EXPECT_TRUE(buildSeasonalParticles(ParticleKind::none).empty());
    for (ParticleKind kind : {ParticleKind::leaf, ParticleKind::snowflake, ParticleKind::petal, ParticleKind::sparkle}) {
        const auto first = buildSeasonalParticles(kind);
        const auto second = buildSeasonalParticles(kind);
        ASSERT_EQ(first.size(), 18u);
        bool sawNegativeSpin = false, sawPositiveSpin = false;
        for (std::size_t i = 0; i < first.size(); ++i) {
            const SeasonalParticle &p = first[i];
            EXPECT_EQ(p.x, second[i].x);
            EXPECT_EQ(p.spin, second[i].spin);
            EXPECT_GE(p.size, 10);
            EXPECT_LT(p.size, 20);
            // offset and fallTime are in milliseconds, as timeAtQ divides by 1000 to get the
            // seconds passed to the pose.
            EXPECT_GE(p.offset, 0);
            EXPECT_LT(p.offset, 20000);
            EXPECT_GE(p.fallTime, 9000);
            EXPECT_LT(p.fallTime, 18000);
            EXPECT_GE(p.swayAmplitude, 0.03);
            EXPECT_LT(p.swayAmplitude, 0.08);
            EXPECT_GE(p.swayWaves, 1);
            EXPECT_LT(p.swayWaves, 3);
            EXPECT_GE(std::abs(p.spin), 0.3);
            EXPECT_LT(std::abs(p.spin), 1.0);
            (p.spin < 0 ? sawNegativeSpin : sawPositiveSpin) = true;
        }
        EXPECT_TRUE(sawNegativeSpin && sawPositiveSpin);
    }
    EXPECT_NE(buildSeasonalParticles(ParticleKind::leaf)[0].x, buildSeasonalParticles(ParticleKind::petal)[0].x);
}

TEST(SeasonalMotion, ParticlesFadeAtBothEndsOfTheirFallAndStayInside)
{
    const SeasonalParticle particle = buildSeasonalParticles(ParticleKind::leaf).front();
    // Inverts q = ((1000·t + offset) mod fallTime) / fallTime. For example, fallTime 10000, offset
    // 2000, q 0.5 and fall 2 give t = 23 s.
    auto timeAtQ = [&](double q, int fall = 2) { return (fall * particle.fallTime + q * particle.fallTime - particle.offset) / 1000; };
    EXPECT_NEAR(seasonalParticlePose(particle, timeAtQ(0)).opacity, 0, 1e-9);
    // The values fit a 0.55 peak with linear fades over the first and last 10% of the fall: at q
    // 0.05, 0.55 · 0.5 = 0.275; at q 0.97, 0.55 · 0.3 = 0.165.
    EXPECT_NEAR(seasonalParticlePose(particle, timeAtQ(0.05)).opacity, 0.275, 1e-9);
    EXPECT_NEAR(seasonalParticlePose(particle, timeAtQ(0.5)).opacity, 0.55, 1e-9);
    EXPECT_NEAR(seasonalParticlePose(particle, timeAtQ(0.97)).opacity, 0.165, 1e-9);
    EXPECT_NEAR(seasonalParticlePose(particle, timeAtQ(0.5)).q, 0.5, 1e-9);
    // Rotation grows as spin × t, so at 2 s it is 2 · spin.
    EXPECT_NEAR(seasonalParticlePose(particle, 2.0).rotation, 2 * particle.spin, 1e-9);
    for (const SeasonalParticle &p : buildSeasonalParticles(ParticleKind::sparkle)) {
        // For every sparkle, sampled for 60 s, x stays within [0, 1] and q within [0, 1).
        for (double t = 0; t < 60; t += 0.37) {
            const SeasonalParticlePose pose = seasonalParticlePose(p, t);
            EXPECT_GE(pose.x, 0);
            EXPECT_LE(pose.x, 1);
            EXPECT_GE(pose.q, 0);
            EXPECT_LT(pose.q, 1);
        }
    }
}

TEST(SeasonalShapes, ShapesHaveTheirStatedExtents)
{
    const double size = 16;
    struct Case {
        ParticleKind kind;
        QSizeF extent;
    };
    // Size 16 gives a petal 11.2 high (0.7 of its width), a square sparkle and a snowflake
    // 16·sin(60°) ≈ 13.86 high, each centred on the origin.
    const Case cases[] = {
        {ParticleKind::petal, QSizeF(16, 11.2)},
        {ParticleKind::sparkle, QSizeF(16, 16)},
        {ParticleKind::snowflake, QSizeF(16, 16 * std::sin(M_PI / 3))},
    };
    for (const Case &c : cases) {
        const QRectF bounds = seasonalParticleShape(c.kind, size).boundingRect();
        EXPECT_NEAR(bounds.width(), c.extent.width(), 1e-6);
        EXPECT_NEAR(bounds.height(), c.extent.height(), 1e-6);
        EXPECT_NEAR(bounds.center().x(), 0, 1e-6);
        EXPECT_NEAR(bounds.center().y(), 0, 1e-6);
    }
    const QPainterPath leaf = seasonalParticleShape(ParticleKind::leaf, size);
    EXPECT_NEAR(leaf.boundingRect().height(), size, 1e-6);
    // The leaf is 16 high, so its half-height is 8: points 2 to either side of the centre are
    // inside, and (0, 9) is beyond its tip.
    EXPECT_TRUE(leaf.contains(QPointF(2, 0)));
    EXPECT_TRUE(leaf.contains(QPointF(-2, 0)));
    EXPECT_FALSE(leaf.contains(QPointF(0, 9)));
    const QPainterPath sparkle = seasonalParticleShape(ParticleKind::sparkle, size);
    EXPECT_TRUE(sparkle.contains(QPointF(7, 0)));
    EXPECT_FALSE(sparkle.contains(QPointF(4, 4))); // between the points, beyond the inner corner
    EXPECT_TRUE(seasonalShapeIsStroked(ParticleKind::snowflake));
    // 1.92 = 0.12 × 16.
    EXPECT_NEAR(seasonalStrokeWidth(size), 1.92, 1e-9);
}
