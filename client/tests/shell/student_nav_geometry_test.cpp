/*
 * Checks the student navigation geometry functions against fixed window sizes. It covers when the
 * layout counts as wide, how the side rail width follows the window height, the size of the narrow
 * bottom bar and the clearance it leaves, which horizontal positions hit a tab, and the glow
 * rectangle. A last test clicks an ActionTile and a SettingsRow inside a SettingsGroup and
 * requires each to run its action once.
 */
#include "core/shell/StudentNavGeometry.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/portal/SettingsRow.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra::shell;

TEST(StudentNavGeometry, WideWhenAtLeast840OrLandscape)
{
    struct Case {
        QSizeF window;
        bool wide;
    };
    // Wide means a width of at least 840 or a landscape window: 839x1200 is narrow, while 600x599
    // is wide only because it is landscape.
    const Case cases[] = {
        {{1000, 800}, true}, {{800, 1000}, false}, {{840, 1200}, true}, {{839, 1200}, false}, {{600, 599}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isWide(c.window), c.wide) << c.window.width() << "x" << c.window.height();
    }
}

TEST(StudentNavGeometry, RailWidthFollowsTheWindowHeight)
{
    // The expected values keep the rail at 156 for heights of 600 and above, and at 64 at height
    // 300.
    EXPECT_DOUBLE_EQ(railWidth({1200, 800}), 156);
    EXPECT_DOUBLE_EQ(railWidth({1200, 600}), 156);
    EXPECT_NEAR(railWidth({1200, 480}), 67.6, 1e-9);
    EXPECT_DOUBLE_EQ(railWidth({1200, 300}), 64);
}

TEST(StudentNavGeometry, NarrowBarIsThreeToOneAndSetsTheClearance)
{
    const QSizeF window(800, 1000);
    // 480 by 160 is three to one; the clearance of 188 is larger than the bar area height of 172,
    // and a wide window needs no clearance.
    EXPECT_EQ(barSize(window), QSizeF(480, 160));
    EXPECT_DOUBLE_EQ(bottomAreaHeight(window), 172);
    EXPECT_DOUBLE_EQ(bottomClearance(window), 188);
    EXPECT_DOUBLE_EQ(bottomClearance({1000, 800}), 0);
    // A very tall, thin window is limited by its width instead.
    EXPECT_EQ(barSize({300, 2000}), QSizeF(294, 98));
}

TEST(StudentNavGeometry, TapAreasMapToTabsAndGapsToNothing)
{
    const double width = 1000;
    EXPECT_EQ(tabAtBarX(10, width), 0);
    EXPECT_EQ(tabAtBarX(170, width), 1);
    EXPECT_EQ(tabAtBarX(500, width), 3);
    EXPECT_EQ(tabAtBarX(990, width), 5);
    EXPECT_FALSE(tabAtBarX(2, width).has_value());   // before tab 0
    EXPECT_FALSE(tabAtBarX(163, width).has_value()); // between tabs 0 and 1
    // The glow is 112 high with its top at 24 inside the 160-high bar, which leaves 24 below it,
    // so it sits centred vertically.
    const QRectF glow = glowRect(2, {480, 160});
    EXPECT_NEAR(glow.height(), 112, 1e-9);
    EXPECT_NEAR(glow.top(), 24, 1e-9);
    EXPECT_NEAR(glow.left(), 0.332 * 480, 1e-9);
}

TEST(PortalPieces, TilesAndRowsRunTheirActionWhenTapped)
{
    int tileTaps = 0;
    int rowTaps = 0;
    lumivra::widgets::ActionTile tile(QStringLiteral("My classes"), QStringLiteral("school"), [&] { ++tileTaps; });
    auto *row = new lumivra::widgets::SettingsRow(QStringLiteral("Log out"), QStringLiteral("logout"), {},
                                                  QColor(Qt::red), [&] { ++rowTaps; });
    lumivra::widgets::SettingsGroup group(QStringLiteral("Account"), {row});
    tile.resize(300, 70);
    tile.show();
    group.show();
    QTest::mouseClick(&tile, Qt::LeftButton);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(tileTaps, 1);
    EXPECT_EQ(rowTaps, 1);
    const auto *title = group.findChild<QLabel *>(QStringLiteral("SettingsGroupTitle"));
    ASSERT_NE(title, nullptr);
    // The group shows its title in capitals.
    EXPECT_EQ(title->text(), QStringLiteral("ACCOUNT"));
}
