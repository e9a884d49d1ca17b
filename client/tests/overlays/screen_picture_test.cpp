// The routed screen's picture under the animated layers, and frames painted only where they change.
#include "core/theme/ParticleKind.h"
#include "core/widgets/overlays/AppLayers.h"
#include "core/widgets/overlays/DirtyRects.h"
#include "core/widgets/overlays/HolidayOverlay.h"
#include "core/widgets/overlays/HolidayOverlayPainter.h"
#include "core/widgets/overlays/ScreenCacheEffect.h"
#include "core/widgets/overlays/SeasonalOverlay.h"
#include "core/widgets/overlays/SeasonalOverlayPainter.h"

#include <QBackingStore>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>

using namespace lumivra;

namespace {

struct LabelScreen {
    QWidget *screen = new QWidget;
    QLabel *label = new QLabel(QStringLiteral("First words"), screen);

    LabelScreen()
    {
        auto *layout = new QVBoxLayout(screen);
        layout->addWidget(label);
        screen->setStyleSheet(QStringLiteral("QLabel { font-size: 28px; color: #123456; }"));
    }
};

// A window holding a screen and, above it, an empty layer that can ask for repaints the way the
// particle layers do.
struct LayeredWindow {
    QWidget window;
    LabelScreen content;
    QWidget *cover = new QWidget(&window);
    ScreenCacheEffect *effect = nullptr;

    explicit LayeredWindow(bool pictured)
    {
        window.resize(320, 120);
        content.screen->setParent(&window);
        content.screen->setGeometry(window.rect());
        cover->setGeometry(window.rect());
        cover->raise();
        if (pictured) {
            effect = new ScreenCacheEffect(content.screen);
            content.screen->setGraphicsEffect(effect);
        }
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    void settle() const
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    // What the window last painted.
    QImage painted() const
    {
        const auto *image = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        return image ? image->copy() : QImage();
    }
};

// The largest difference of one colour channel between two pictures of the same size: text
// rendered into a transparent picture and then copied may round its smoothed edges apart by a
// step or two from text rendered straight onto the background.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size()) {
        return 256;
    }
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

constexpr int kSameLook = 3;
constexpr int kRoundingStep = 32;

// Pixels of `a` and `b` inside `area` that differ by more than a rounding step: clipped and
// unclipped drawing of a turned picture may round a smoothed edge pixel apart; a particle left
// out would differ by far more.
int differingPixels(const QImage &a, const QImage &b, const QRegion &area)
{
    int count = 0;
    for (const QRect &rect : area) {
        const QRect inside = rect & a.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                const int difference = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                                 std::abs(qBlue(p) - qBlue(q))});
                count += difference > kRoundingStep ? 1 : 0;
            }
        }
    }
    return count;
}

} // namespace

TEST(ScreenPicture, TheScreenKeepsAPictureOnlyWhileALayerAnimates)
{
    AppLayers layers;
    LabelScreen content;
    layers.resize(480, 300);
    layers.setScreen(content.screen);
    layers.setPack(ThemePack::winter);
    layers.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&layers));
    EXPECT_NE(qobject_cast<ScreenCacheEffect *>(content.screen->graphicsEffect()), nullptr);

    layers.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(content.screen->graphicsEffect(), nullptr);
    layers.setWindowState(Qt::WindowNoState);
    EXPECT_NE(content.screen->graphicsEffect(), nullptr);

    layers.setPack(ThemePack::defaultPack); // no particles, no holiday: nothing moves
    EXPECT_EQ(content.screen->graphicsEffect(), nullptr);

    // A screen with an effect of its own keeps it.
    layers.setPack(ThemePack::winter);
    auto *own = new QGraphicsOpacityEffect;
    content.screen->setGraphicsEffect(own);
    layers.setPack(ThemePack::defaultPack);
    layers.setPack(ThemePack::winter);
    EXPECT_EQ(content.screen->graphicsEffect(), own);
}

TEST(ScreenPicture, APicturedScreenLooksTheSameAndFollowsItsChanges)
{
    LayeredWindow direct(false);
    LayeredWindow pictured(true);
    ASSERT_FALSE(direct.painted().isNull());
    EXPECT_LE(largestDifference(pictured.painted(), direct.painted()), kSameLook);

    // The layer above repaints: the screen's pixels come from its picture.
    const int renders = pictured.effect->renders();
    pictured.cover->update(QRect(10, 10, 200, 60));
    pictured.settle();
    EXPECT_EQ(pictured.effect->renders(), renders);
    EXPECT_LE(largestDifference(pictured.painted(), direct.painted()), kSameLook);

    // A change inside the screen makes the picture out of date.
    const QImage before = pictured.painted();
    for (LayeredWindow *window : {&direct, &pictured}) {
        window->content.label->setText(QStringLiteral("Second words, longer"));
        window->settle();
    }
    EXPECT_GT(pictured.effect->renders(), renders);
    EXPECT_GT(largestDifference(pictured.painted(), before), 64);
    EXPECT_LE(largestDifference(pictured.painted(), direct.painted()), kSameLook);

    // Grabs paint through and stay exact.
    EXPECT_LE(largestDifference(pictured.window.grab().toImage(), direct.window.grab().toImage()), kSameLook);
}

TEST(ScreenPicture, AScreenThatKeepsChangingIsPaintedThrough)
{
    LayeredWindow direct(false);
    LayeredWindow pictured(true);
    for (int i = 0; !pictured.effect->isPaintingThrough() && i < 2 * ScreenCacheEffect::busyRendersPerSecond; ++i) {
        pictured.content.label->setText(QStringLiteral("Frame %1").arg(i));
        pictured.settle();
    }
    ASSERT_TRUE(pictured.effect->isPaintingThrough());
    const int renders = pictured.effect->renders();
    for (LayeredWindow *window : {&direct, &pictured}) {
        window->content.label->setText(QStringLiteral("Still changing"));
        window->settle();
    }
    EXPECT_EQ(pictured.effect->renders(), renders);
    EXPECT_LE(largestDifference(pictured.painted(), direct.painted()), kSameLook);
}

TEST(DirtyRects, TheUnionIsTheSameAsAddingOneByOne)
{
    QRandomGenerator random(7);
    const auto randomRects = [&](int count) {
        std::vector<QRect> rects;
        for (int i = 0; i < count; ++i) {
            rects.emplace_back(random.bounded(-20, 600), random.bounded(-20, 400), random.bounded(0, 60),
                               random.bounded(0, 60));
        }
        return rects;
    };
    const std::vector<std::vector<QRect>> cases = {
        {}, {QRect(1, 2, 3, 4)}, {QRect(0, 0, 10, 10), QRect(5, 5, 10, 10)}, {QRect(0, 0, 0, 5)}, randomRects(3),
        randomRects(255), randomRects(400)};
    for (const std::vector<QRect> &rects : cases) {
        QRegion expected;
        for (const QRect &rect : rects) {
            expected += rect;
        }
        EXPECT_EQ(uniteRects(rects), expected) << rects.size() << " rects";
    }
}

// Painting only the particles that touch the changed area gives, inside that area, the same
// pixels as painting them all.
TEST(OverlayPainters, PaintingAChangedAreaMatchesPaintingEverything)
{
    const QSize size(640, 400);
    HolidayOverlayPainter holiday;
    holiday.setHoliday(HolidayPack::christmas);
    SeasonalOverlayPainter seasonal;
    seasonal.setKind(ParticleKind::snowflake);
    struct Case {
        const char *name;
        std::function<QRegion(double, double)> changed;
        std::function<void(QPainter &, double, const QRegion &)> paint;
    };
    const std::vector<Case> cases = {
        {"holiday", [&](double from, double to) { return holiday.changedRegion(size, 1, from, to); },
         [&](QPainter &painter, double t, const QRegion &area) { holiday.paint(painter, size, 1, t, area); }},
        {"seasonal",
         [&](double from, double to) { return seasonal.coveredRegion(size, from) + seasonal.coveredRegion(size, to); },
         [&](QPainter &painter, double t, const QRegion &area) { seasonal.paint(painter, size, t, area); }},
    };
    for (const Case &c : cases) {
        for (double t : {3.0, 41.5, 377.25}) {
            const double next = t + 1.0 / 30;
            const QRegion changed = c.changed(t, next);
            ASSERT_FALSE(changed.isEmpty());
            QImage everything(size, QImage::Format_ARGB32_Premultiplied);
            everything.fill(Qt::darkGreen);
            QImage onlyChanged = everything.copy();
            {
                QPainter painter(&everything);
                c.paint(painter, next, {});
            }
            {
                QPainter painter(&onlyChanged);
                painter.setClipRegion(changed);
                c.paint(painter, next, changed);
            }
            EXPECT_EQ(differingPixels(everything, onlyChanged, changed), 0) << c.name << " at t = " << t;
        }
    }
}
