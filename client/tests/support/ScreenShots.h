#pragma once

#include "core/router/RouterProvider.h"
#include "core/util/PreferenceStore.h"
#include "support/ClientFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace lumivra::testing {

// Pictures of screens for a look by eye, written to $LUMIVRA_SHOTS_DIR. Under
// an X server (QT_QPA_PLATFORM=xcb) the screen is grabbed, so dialogs over the
// window show too; offscreen only the window itself is drawn.
inline void saveShot(QWidget *window, const QString &name)
{
    QTest::qWait(300);
    const QString dir = qEnvironmentVariable("LUMIVRA_SHOTS_DIR");
    if (dir.isEmpty()) {
        return;
    }
    QDir().mkpath(dir);
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect area = window->frameGeometry();
        picture = window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    } else {
        picture = window->grab();
    }
    picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Opens `location` and waits for the router to settle.
inline void openForShot(const QString &location)
{
    routerProvider().go(location);
    waitUntil([] { return !routerProvider().isNavigating(); }, 10000);
    QTest::qWait(300);
}

// Opens `location` on top of the current page (so it has its back arrow).
inline void pushForShot(const QString &location)
{
    routerProvider().push(location);
    waitUntil([] { return !routerProvider().isNavigating(); }, 10000);
    QTest::qWait(300);
}

// The window sizes pictures are taken at: wide and narrow.
struct ShotSize {
    const char *name;
    int width;
    int height;
};
inline constexpr ShotSize kShotSizes[] = {{"wide", 1280, 800}, {"narrow", 420, 860}};

// Marks the role's tutorial and both announcements as seen for `userId`.
inline void skipTutorials(const QString &userId, const QString &roleKey)
{
    preferences().setInt(QStringLiteral("tutorial_seen_tier_") + userId + QLatin1Char('_') + roleKey, 4);
    preferences().setBool(QStringLiteral("theme_pack_announcement_seen"), true);
    preferences().setBool(QStringLiteral("holiday_theme_announcement_seen"), true);
    preferences().sync();
}

} // namespace lumivra::testing
