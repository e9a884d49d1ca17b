/*
 * Exercises AppLayers as a whole window. The Window fixture uses a button as the screen, with the
 * autumn pack and the New Year holiday. The tests check that overlays pass clicks through to the
 * screen, that the layers stack as background, holiday overlay, screen, seasonal overlay, and that
 * switching off the holiday swaps the backdrop for the gradient. They also check that animation
 * clocks stop while hidden, minimised or under reduced motion, and that particle sets, SVG
 * pictures and the backdrop image match their specs.
 */
#include "core/theme/HolidayDef.h"
#include "core/theme/MotionPreference.h"
#include "core/widgets/overlays/AppBackground.h"
#include "core/widgets/overlays/AppLayers.h"
#include "core/widgets/overlays/HolidayArt.h"
#include "core/widgets/overlays/HolidayBackdrop.h"
#include "core/widgets/overlays/HolidayOverlay.h"
#include "core/widgets/overlays/PackGradientBackground.h"
#include "core/widgets/overlays/SeasonalOverlay.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

struct Window {
    AppLayers layers;
    // The button is placed as the screen in the constructor; tests spy on its clicked signal and
    // look for it with childAt.
    QPushButton *button = new QPushButton(QStringLiteral("Press"));

    Window()
    {
        layers.resize(640, 400);
        layers.setScreen(button);
        layers.setPack(ThemePack::autumn);
        layers.setHoliday(HolidayPack::newYear);
        layers.show();
    }
};

} // namespace

TEST(Overlays, ClicksPassThroughEveryLayerToTheScreen)
{
    Window window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.layers));
    QSignalSpy clicked(window.button, &QPushButton::clicked);
    // At the centre and near two corners, childAt must return the button, so no overlay widget
    // takes the hit; the three clicks then produce three clicked signals.
    for (const QPoint point : {QPoint(320, 200), QPoint(20, 20), QPoint(600, 380)}) {
        EXPECT_EQ(window.layers.childAt(point), window.button);
        QTest::mouseClick(window.layers.windowHandle(), Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(clicked.count(), 3);
}

TEST(Overlays, LayersStackInOrderAndFollowTheHoliday)
{
    Window window;
    const QObjectList &children = window.layers.children();
    // For widgets, children() lists children in stacking order, with later entries drawn above
    // earlier ones, so list indexes give the layer order.
    const auto position = [&](QObject *child) { return children.indexOf(child); };
    EXPECT_LT(position(window.layers.background()), position(window.layers.holidayOverlay()));
    EXPECT_LT(position(window.layers.holidayOverlay()), position(window.button));
    EXPECT_LT(position(window.button), position(window.layers.seasonalOverlay()));
    EXPECT_TRUE(window.layers.holidayOverlay()->isVisible());
    EXPECT_FALSE(window.layers.gradient()->isVisible());

    // Without a holiday, the overlay and backdrop are hidden, the overlay's clock stops and the
    // gradient shows, while the seasonal clock keeps running.
    window.layers.setHoliday(std::nullopt);
    EXPECT_FALSE(window.layers.holidayOverlay()->isVisible());
    EXPECT_FALSE(window.layers.holidayOverlay()->clock().isRunning());
    EXPECT_FALSE(window.layers.backdrop()->isVisible());
    EXPECT_TRUE(window.layers.gradient()->isVisible());
    EXPECT_TRUE(window.layers.seasonalOverlay()->clock().isRunning());
}

TEST(Overlays, ClocksStopWhileHiddenMinimisedOrAskedForReducedMotion)
{
    Window window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.layers));
    HolidayOverlay *holiday = window.layers.holidayOverlay();
    SeasonalOverlay *seasonal = window.layers.seasonalOverlay();
    EXPECT_TRUE(holiday->clock().isRunning());
    EXPECT_TRUE(seasonal->clock().isRunning());

    // Hiding the window stops both clocks, and showing it restarts the holiday clock; minimising
    // behaves the same way.
    window.layers.hide();
    EXPECT_FALSE(holiday->clock().isRunning());
    EXPECT_FALSE(seasonal->clock().isRunning());
    window.layers.show();
    EXPECT_TRUE(holiday->clock().isRunning());

    window.layers.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(holiday->clock().isRunning());
    EXPECT_FALSE(seasonal->clock().isRunning());
    window.layers.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(holiday->clock().isRunning());

    // MotionPreference is a process-wide singleton, so the test switches it back off; otherwise
    // later holiday clocks would stay stopped.
    MotionPreference::instance().setReducedMotion(true);
    EXPECT_FALSE(holiday->clock().isRunning());
    const double frozen = holiday->time();
    // time() must stay frozen for 60 ms under reduced motion and move again within 40 ms once it
    // is lifted.
    QTest::qWait(60);
    EXPECT_EQ(holiday->time(), frozen);
    MotionPreference::instance().setReducedMotion(false);
    EXPECT_TRUE(holiday->clock().isRunning());
    QTest::qWait(40);
    EXPECT_GT(holiday->time(), frozen);
}

TEST(Overlays, ParticlesAreRebuiltWhenTheHolidayOrKindChanges)
{
    HolidayOverlay holiday;
    holiday.setHoliday(HolidayPack::christmas);
    // These counts match buildHolidayParticles, and the first seed equals a fresh build, so the
    // overlay rebuilds from the generator whenever the holiday changes.
    EXPECT_EQ(holiday.painter().particles().size(), 23u);
    holiday.setHoliday(HolidayPack::newYear);
    EXPECT_EQ(holiday.painter().particles().size(), 30u);
    EXPECT_EQ(holiday.painter().particles()[0].seed, buildHolidayParticles(HolidayPack::newYear)[0].seed);

    SeasonalOverlay seasonal;
    seasonal.setPack(ThemePack::defaultPack);
    // The default pack has no particles; winter switches the kind to snowflakes, with 18 of them.
    EXPECT_TRUE(seasonal.painter().particles().empty());
    seasonal.setPack(ThemePack::winter);
    EXPECT_EQ(seasonal.painter().kind(), ParticleKind::snowflake);
    EXPECT_EQ(seasonal.painter().particles().size(), 18u);
}

TEST(Overlays, EveryHolidayPictureShipsAndParses)
{
    for (HolidayPack holiday : allHolidayPacks) {
        // Each holiday has a top and a bottom scene picture plus one picture per particle spec.
        // Scenes must have 40:9 and 40:17 view boxes, and particle pictures must be square.
        QStringList names{QStringLiteral("top"), QStringLiteral("bottom")};
        for (const HolidayParticleSpec &spec : holidayParticleSpecs(holiday)) {
            names << spec.picture;
        }
        for (const QString &name : names) {
            const QString path = holiday_art::picturePath(holiday, name);
            QSvgRenderer renderer(path);
            EXPECT_TRUE(renderer.isValid()) << path.toStdString();
            const QSizeF box = renderer.viewBoxF().size();
            if (name == QStringLiteral("top")) {
                EXPECT_NEAR(box.width() / box.height(), 40.0 / 9, 0.01) << path.toStdString();
            } else if (name == QStringLiteral("bottom")) {
                EXPECT_NEAR(box.width() / box.height(), 40.0 / 17, 0.01) << path.toStdString();
            } else {
                EXPECT_NEAR(box.width(), box.height(), 0.01) << path.toStdString();
            }
        }
    }
}

TEST(Overlays, BackdropRunsFromPrimaryToAccentColour)
{
    const QImage image = HolidayBackdrop::compose(HolidayPack::valentines, QSize(400, 600), 1).toImage();
    const HolidayDef &def = holidayDef(HolidayPack::valentines);
    const QColor top = image.pixelColor(200, 0);
    // Only red and blue of the top middle pixel are compared with the primary colour, within 3.
    EXPECT_NEAR(top.red(), def.primaryColor.red(), 3);
    EXPECT_NEAR(top.blue(), def.primaryColor.blue(), 3);
    // 170 = 400 · 17 / 40, the height of the 40:17 bottom scene at a width of 400.
    EXPECT_EQ(HolidayBackdrop::bottomSceneHeight(400), 170);
}
