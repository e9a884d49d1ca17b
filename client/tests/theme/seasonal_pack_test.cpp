/*
 * Checks the season rule of seasonalPackFor, the name round trip of ThemePack, the screen
 * background of buildVeyTheme, and colour and placeholder output in its style sheet. In the north,
 * seasons run in three-month blocks starting in March, June, September and December. The south is
 * offset by two seasons, as the month-edge rows show.
 */
#include "core/theme/SeasonalPack.h"
#include "core/theme/ThemePackStyle.h"
#include "core/theme/VeyTheme.h"

#include <gtest/gtest.h>

using namespace lumivra;

TEST(SeasonalPack, FollowsTheMonthAndHemisphere)
{
    struct Case {
        QDate day;
        QString hemisphere;
        ThemePack expected;
    };
    // The rows sit on month edges. For example, 31 August is still winter in the south and 1
    // September is spring. Only the exact string "S" selects the south.
    const Case cases[] = {
        {QDate(2026, 4, 15), QStringLiteral("N"), ThemePack::spring},
        {QDate(2026, 4, 15), QStringLiteral("S"), ThemePack::autumn},
        {QDate(2026, 12, 1), QStringLiteral("N"), ThemePack::winter},
        {QDate(2026, 12, 1), QStringLiteral("S"), ThemePack::summer},
        {QDate(2026, 6, 1), QStringLiteral("N"), ThemePack::summer},
        {QDate(2026, 8, 31), QStringLiteral("S"), ThemePack::winter},
        {QDate(2026, 9, 1), QStringLiteral("S"), ThemePack::spring},
        {QDate(2026, 11, 30), QStringLiteral("N"), ThemePack::autumn},
        {QDate(2026, 2, 28), QStringLiteral("S"), ThemePack::summer},
        {QDate(2026, 3, 1), QStringLiteral("N"), ThemePack::spring},
        // Anything but "S" reads as north.
        {QDate(2026, 1, 10), QStringLiteral("s"), ThemePack::winter},
        {QDate(2026, 1, 10), QString(), ThemePack::winter},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(seasonalPackFor(c.day, c.hemisphere), c.expected)
            << c.day.toString(Qt::ISODate).toStdString() << " " << c.hemisphere.toStdString();
    }
}

TEST(SeasonalPack, NamesRoundTripAndUnknownNamesAreRejected)
{
    // Every pack's name must parse back to the same pack. Parsing is case-sensitive, and "default"
    // is not accepted as a name.
    for (ThemePack pack : allThemePacks) {
        EXPECT_EQ(themePackFromName(themePackName(pack)), pack);
    }
    EXPECT_EQ(themePackFromName(QStringLiteral("default")), std::nullopt);
    EXPECT_EQ(themePackFromName(QStringLiteral("Winter")), std::nullopt);
}

TEST(VeyTheme, OnlyThePlainPackWithoutHolidayPaintsItsOwnScreenBackground)
{
    // With the second argument false, only the default pack is opaque, and its background colour
    // also appears in the style sheet. With the argument true, or with any seasonal pack, screens
    // are transparent with zero alpha.
    const VeyTheme plain = buildVeyTheme(ThemePack::defaultPack, false);
    EXPECT_FALSE(plain.transparentScreens);
    EXPECT_EQ(plain.screenBackground, QColor::fromRgba(0xFFF0F7FF));
    EXPECT_TRUE(plain.styleSheet.contains(QStringLiteral("#f0f7ff")));

    EXPECT_TRUE(buildVeyTheme(ThemePack::defaultPack, true).transparentScreens);
    for (ThemePack pack : {ThemePack::spring, ThemePack::summer, ThemePack::autumn, ThemePack::winter}) {
        const VeyTheme theme = buildVeyTheme(pack, false);
        EXPECT_TRUE(theme.transparentScreens);
        EXPECT_EQ(theme.screenBackground.alpha(), 0);
        // All four seasonal packs share one top gradient colour in themePackStyle.
        EXPECT_EQ(themePackStyle(pack).gradientTop, QColor::fromRgba(0xFF0284C7));
    }
}

TEST(VeyTheme, StyleSheetGivesTheRoundedFlatLook)
{
    // The winter sheet must contain both corner radii and the winter colour, with every
    // %-placeholder filled.
    const QString sheet = buildVeyTheme(ThemePack::winter, false).styleSheet;
    EXPECT_TRUE(sheet.contains(QStringLiteral("border-radius: 20px")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("border-radius: 16px")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("#0c4a6e")));
    EXPECT_FALSE(sheet.contains(QLatin1Char('%'))) << "every placeholder is filled";
}
