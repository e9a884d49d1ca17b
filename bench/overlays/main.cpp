// Paint cost of the decoration layers per frame, and screenshots of every pack and holiday.
#include "core/theme/DeviceLocation.h"
#include "core/theme/HolidayDef.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemePreferences.h"
#include "core/widgets/theme/ThemePicker.h"
#include "core/theme/ThemePackStyle.h"
#include "core/theme/VeyTheme.h"
#include "core/widgets/overlays/AppLayers.h"
#include "core/widgets/overlays/HolidayBackdrop.h"
#include "core/widgets/overlays/HolidayOverlay.h"
#include "core/widgets/overlays/HolidayOverlayPainter.h"
#include "core/widgets/overlays/PackGradientBackground.h"
#include "core/widgets/overlays/SeasonalOverlay.h"
#include "core/widgets/overlays/SeasonalOverlayPainter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

using namespace lumivra;

namespace {

// The size of every measured frame and of most screenshots; a full frame is 1280 × 800 = 1,024,000
// pixels, the denominator of the changed-area share.
const QSize windowSize(1280, 800);
// At frameStep apart, 1200 frames step each measure() run through 20 seconds of animation time.
constexpr int frames = 1200;
constexpr double frameStep = 1.0 / 60;
// Animation time of the untimed first paint; measured frame i is painted at startTime + i ×
// frameStep, so frame 60 is painted at 38.0.
constexpr double startTime = 37.0;

struct Stats {
    double median = 0;
    double p95 = 0;
    double mean = 0;
};

// Takes the samples by value, so sorting leaves the caller's vector alone, and indexes the sorted
// copy directly, so it needs at least one sample; measure() always passes `frames` of them. With
// 1200 samples the median is element 600, the upper of the two middle ones, and p95 is element
// 1200 × 95 / 100 = 1140.
Stats summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    Stats s;
    s.median = ms[ms.size() / 2];
    s.p95 = ms[ms.size() * 95 / 100];
    for (double v : ms) {
        s.mean += v;
    }
    s.mean /= static_cast<double>(ms.size());
    return s;
}

// With a holiday set, the backdrop comes from the holiday and the holiday overlay is active.
// Without one, the background is the pack's gradient. The pack chooses the seasonal particles in
// both cases.
struct Scene {
    std::optional<HolidayPack> holiday;
    ThemePack pack;
};

// Paints one frame the way the window does: background, holiday overlay, seasonal overlay, each
// clipped to `area`.
class FramePainter {
public:
    // The background is composed once per scene, so each paint() only copies from the cached
    // pixmap instead of rebuilding the backdrop.
    explicit FramePainter(Scene scene) : m_scene(scene)
    {
        m_background = scene.holiday ? HolidayBackdrop::compose(*scene.holiday, windowSize, 1)
                                     : PackGradientBackground::compose(scene.pack, windowSize, 1);
        m_holiday.setHoliday(scene.holiday);
        m_seasonal.setKind(themePackStyle(scene.pack).particles);
    }

    // The region a window repaint would cover between `from` and `to`. It joins the holiday
    // painter's changed region with the seasonal particles' coverage at both times, so the pixels
    // a particle leaves are repainted as well as the ones it reaches.
    QRegion changed(double from, double to) const
    {
        return m_holiday.changedRegion(windowSize, 1, from, to) + m_seasonal.coveredRegion(windowSize, from)
            + m_seasonal.coveredRegion(windowSize, to);
    }

    void paint(QImage &target, const QRegion &area, double t)
    {
        QPainter painter(&target);
        // Everything below is limited to `area`, so a partial repaint touches only the changed
        // pixels even though both overlays are given the whole window size.
        painter.setClipRegion(area);
        // As the background widget does: one copy of the bounding rectangle, clipped to the area.
        const QRect bounds = area.boundingRect();
        painter.drawPixmap(bounds, m_background, bounds);
        m_holiday.paint(painter, windowSize, 1, t);
        m_seasonal.paint(painter, windowSize, t);
    }

private:
    Scene m_scene;
    QPixmap m_background;
    HolidayOverlayPainter m_holiday;
    SeasonalOverlayPainter m_seasonal;
};

// Each frame is painted twice: once over the whole window, then over just the region changed since
// the previous frame. It prints the median and p95 of both times and the median share of the
// window that changed. Both paints go into the same image at the same t, so the timings compare
// costs, not pictures.
void measure(QTextStream &out, const QString &name, Scene scene)
{
    FramePainter painter(scene);
    QImage target(windowSize, QImage::Format_ARGB32_Premultiplied);
    const QRegion everything(QRect(QPoint(0, 0), windowSize));
    // This paint is outside the timings, so its one-off cost does not land in the first sample.
    painter.paint(target, everything, startTime); // warm the picture caches
    std::vector<double> full, partial;
    std::vector<double> areaShare;
    QElapsedTimer timer;
    for (int i = 1; i <= frames; ++i) {
        const double t = startTime + i * frameStep;
        timer.start();
        painter.paint(target, everything, t);
        full.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

        // The region between the previous frame's time and this one, which is what a 60 Hz repaint
        // would have to cover.
        const QRegion area = painter.changed(t - frameStep, t);
        timer.start();
        painter.paint(target, area, t);
        partial.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        qint64 pixels = 0;
        // The rectangles of a QRegion do not overlap, so summing their areas gives the exact pixel
        // count. For example, one 128 × 80 rectangle is 10,240 pixels, 1.0 % of the window.
        for (const QRect &rect : area) {
            pixels += qint64(rect.width()) * rect.height();
        }
        areaShare.push_back(100.0 * static_cast<double>(pixels) / (windowSize.width() * windowSize.height()));
    }
    const Stats f = summarise(full);
    const Stats p = summarise(partial);
    const Stats a = summarise(areaShare);
    // The negative field width pads the name on the right to 34 characters so the figures line up
    // in columns. Times print with three decimals and the area share with one.
    out << QStringLiteral("%1  full frame: median %2 ms, p95 %3 ms | changed areas: median %4 ms, p95 %5 ms "
                          "(median %6 % of the window)\n")
               .arg(name, -34)
               .arg(f.median, 0, 'f', 3)
               .arg(f.p95, 0, 'f', 3)
               .arg(p.median, 0, 'f', 3)
               .arg(p.p95, 0, 'f', 3)
               .arg(a.median, 0, 'f', 1);
    out.flush();
}

// A stand-in screen so the shots show how pages sit on the layers.
QWidget *sampleScreen(const VeyTheme &theme)
{
    // Builds a page with no parent from the same style properties the application stylesheet
    // targets. WA_StyledBackground makes these plain widgets paint the stylesheet background. The
    // stretches of 2 above and 3 below put the card a little above the vertical middle.
    auto *screen = new QWidget;
    screen->setProperty(vey_style::screen, true);
    screen->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(screen);
    auto *bar = new QLabel(QStringLiteral("  Lumivra"));
    bar->setProperty(vey_style::appBar, true);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(56);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    auto *card = new QFrame;
    card->setProperty(vey_style::card, true);
    card->setFixedSize(420, 220);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(24, 24, 24, 24);
    cardLayout->addWidget(new QLabel(QStringLiteral("Welcome back")));
    cardLayout->addWidget(new QLineEdit(QStringLiteral("student@example.com")));
    cardLayout->addWidget(new QPushButton(QStringLiteral("Continue")));
    layout->addStretch(2);
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    Q_UNUSED(theme);
    return screen;
}

// Writes into `dir`, creating it if needed: one PNG per pack, a pair of picker shots, and two per
// holiday. It returns 0 whether or not the saves succeed.
int writeShots(const QString &dir)
{
    QDir().mkpath(dir);
    AppLayers layers;
    layers.resize(windowSize);
    // Each shot restyles the whole application from the theme for this pack and holiday state,
    // then swaps in a fresh sample screen. It pins both overlays at time t, so the picture comes
    // out the same on every run, and then grabs the layers.
    auto shoot = [&](const QString &file, ThemePack pack, std::optional<HolidayPack> holiday, double t) {
        const VeyTheme theme = buildVeyTheme(pack, holiday.has_value());
        qApp->setStyleSheet(theme.styleSheet);
        layers.setScreen(sampleScreen(theme));
        layers.setPack(pack);
        layers.setHoliday(holiday);
        layers.holidayOverlay()->showTime(t);
        layers.seasonalOverlay()->showTime(t);
        layers.grab().save(QDir(dir).filePath(file));
    };
    // Shown once before the first grab and kept shown for all the others.
    layers.show();
    for (ThemePack pack : allThemePacks) {
        shoot(QStringLiteral("pack_%1.png").arg(themePackName(pack)), pack, std::nullopt, 41.3);
    }
    // The picker over the winter pack, with Halloween pinned.
    {
        // The picker reads these notifiers. They are set so it opens with winter as the overriding
        // pack and the holiday chosen by hand.
        MemoryThemePreferences preferences;
        DeviceLocationNotifier location;
        ThemePackNotifier themes(preferences, location, {});
        HolidayPackNotifier holidays(preferences, location);
        themes.setOverride(ThemePack::winter);
        holidays.setManual(HolidayPack::halloween);
        // The picker shots are 800 × 1000. The size goes back to windowSize afterwards, so the
        // holiday shots match the pack shots.
        layers.resize(800, 1000);
        shoot(QStringLiteral("picker_background.png"), ThemePack::winter, std::nullopt, 3);
        widgets::showThemePicker(layers.screen(), themes, holidays, QStringLiteral("en"));
        // Lets the event loop run for 600 ms so the picker is on screen before the grab.
        QTest::qWait(600);
        layers.grab().save(QDir(dir).filePath(QStringLiteral("theme_picker.png")));
        layers.resize(windowSize);
    }
    // Each holiday gets two shots: one over the default pack at t = 12.4, and one with the _late
    // suffix over winter at t = 19.1.
    for (HolidayPack holiday : allHolidayPacks) {
        shoot(QStringLiteral("holiday_%1.png").arg(holidayDef(holiday).key), ThemePack::defaultPack, holiday, 12.4);
        shoot(QStringLiteral("holiday_%1_late.png").arg(holidayDef(holiday).key), ThemePack::winter, holiday, 19.1);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the bench runs without a display, but keeps any
    // platform the caller has set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // `--shots` also needs the directory argument. With it, only the screenshots are written and
    // nothing is measured.
    if (args.size() > 2 && args[1] == QStringLiteral("--shots")) {
        return writeShots(args[2]);
    }
    QTextStream out(stdout);
    out << "Overlay paint time per frame at " << windowSize.width() << "x" << windowSize.height() << ", " << frames
        << " frames at 60 Hz\n";
    // Two holiday scenes over different packs come first. Then each pack runs with no holiday
    // (gradient background), and each holiday runs over the default pack.
    measure(out, QStringLiteral("new year + winter (goal <= 2 ms)"), {HolidayPack::newYear, ThemePack::winter});
    measure(out, QStringLiteral("new year + autumn"), {HolidayPack::newYear, ThemePack::autumn});
    for (ThemePack pack : allThemePacks) {
        measure(out, QStringLiteral("pack %1 alone").arg(themePackName(pack)), {std::nullopt, pack});
    }
    for (HolidayPack holiday : allHolidayPacks) {
        measure(out, QStringLiteral("holiday %1").arg(holidayDef(holiday).key), {holiday, ThemePack::defaultPack});
    }
    return 0;
}
