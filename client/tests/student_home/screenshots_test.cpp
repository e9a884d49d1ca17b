/*
 * Renders the student home at several tiers and window sizes, then the settings page, each tier's
 * tour pages and the XP dialog, and saves a PNG of each into the directory named by the
 * environment variable. A fake server answers the sign-in, profile and beliefs requests. The
 * profile's tier comes from a local variable that each shot rewrites before the cached profile is
 * invalidated and reloaded, so one handler serves every tier. The tours and announcements are
 * marked as seen before sign-in, so no dialog covers the page. The test is disabled and runs only
 * when disabled tests are asked for.
 */
#include "StudentHomeFixture.h"

#include "app/RouterView.h"
#include "app/ThemeLayers.h"
#include "app/VeyApp.h"
#include "core/util/PreferenceStore.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"
#include "features/student/home/StudentHomeScreen.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/student/home/StudentTutorialSteps.h"
#include "features/student/home/XpInfoDialog.h"

#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemeProviders.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Renders the student home and settings inside the app for a look by eye:
// LUMIVRA_SHOTS_DIR=<dir> client_student_home_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
class StudentHomeScreenshots : public StudentHomeFixture {
protected:
    static QString path(const QString &name)
    {
        // Each name gets a .png suffix, so "settings" is saved as settings.png inside the shots
        // directory.
        return QDir(qEnvironmentVariable("LUMIVRA_SHOTS_DIR")).filePath(name + QStringLiteral(".png"));
    }
};

} // namespace

TEST_F(StudentHomeScreenshots, DISABLED_Screenshots)
{
    // The handler captures this by reference, so assigning it later changes what the next profile
    // request returns without installing a new handler.
    QByteArray tier = "free";
    server->setHandler([&](const FakeRequest &request) {
        if (request.path() == QLatin1String("/auth/v1/token")) {
            return FakeResponse::json(200, sessionJson(QStringLiteral("student-1")));
        }
        if (request.path() == QLatin1String("/rest/v1/profiles")) {
            // The tier is spliced into the raw JSON between two literal pieces; with tier "gold"
            // the body ends in "tier":"gold"}].
            return FakeResponse::json(200, R"([{"id":"student-1","role":"student","display_name":"Thandi",)"
                                           R"("unique_code":"KXWZ2345","xp_total":135,"tier":")" +
                                               tier + R"("}])");
        }
        // Two beliefs, one with a reason and one without, so the badge has entries to count.
        if (request.path() == QLatin1String("/rest/v1/beliefs")) {
            return FakeResponse::json(200, R"([{"id":"b1","title":"x","belief_reasons":[{"id":"r"}]},
                                               {"id":"b2","title":"y","belief_reasons":[]}])");
        }
        // Any other path gets an empty JSON array, so unrelated providers load empty data instead
        // of failing.
        return FakeResponse::json(200, "[]");
    });
    // The tours have been seen; the shots show the page itself.
    preferences().setInt(widgets::PortalTutorialTrigger::seenKey(QStringLiteral("student-1"), QStringLiteral("student")), 4);
    preferences().setBool(QStringLiteral("theme_pack_announcement_seen"), true);
    preferences().setBool(QStringLiteral("holiday_theme_announcement_seen"), true);
    signIn();

    VeyApp root;
    installThemeLayers(root);
    struct Shot {
        const char *tier;
        QSize size;
        const char *name;
    };
    // The two names ending in "plain" come last because the holiday pack is switched off for them
    // and nothing here switches it back on; the earlier shots keep the holiday look.
    const Shot shots[] = {
        {"free", {1000, 800}, "home-free-wide"},
        {"free", {480, 900}, "home-free-narrow"},
        {"platinum", {1280, 860}, "home-platinum-wide"},
        {"platinum", {420, 860}, "home-platinum-narrow"},
        {"free", {480, 900}, "home-free-narrow-plain"},
        {"gold", {1200, 800}, "home-gold-1200-plain"},
    };
    for (const Shot &shot : shots) {
        if (QByteArray(shot.name).endsWith("plain")) {
            holidayPackProvider().setOff(); // the look of the rest of the year
        }
        // Changing the tier alone is not enough, because the profile provider caches. It is
        // invalidated and awaited so the new tier is in place before routing.
        tier = shot.tier;
        currentProfileProvider().invalidate();
        runSync(currentProfileProvider().future());
        root.resize(shot.size);
        root.show();
        routerProvider().go(QStringLiteral("/student"));
        // Waits for the routed home to exist, and the fixed wait after it lets layout and
        // animations finish before the grab.
        ASSERT_TRUE(waitUntil([&] { return root.findChild<StudentHomeScreen *>() != nullptr; }));
        QTest::qWait(400);
        root.grab().save(path(QString::fromLatin1(shot.name)));
        // Windows under 500 wide get a second shot scrolled to the bottom, saved with an "-end"
        // suffix, for example home-free-narrow-end.
        if (shot.size.width() < 500) {
            QScrollArea *scroll = root.findChild<StudentHomeScreen *>()->findChild<QScrollArea *>();
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            QTest::qWait(100);
            root.grab().save(path(QString::fromLatin1(shot.name) + QStringLiteral("-end")));
        }
    }
    root.resize(900, 760);
    // Pushed rather than gone to, so settings sits on top of the last routed home.
    routerProvider().push(QStringLiteral("/student/settings"));
    QTest::qWait(400);
    root.grab().save(path(QStringLiteral("settings")));

    // Each tier's tour is built directly rather than through the home, and every page is saved
    // under a name made from the tier's stored name and the page index.
    for (SubscriptionTier tourTier : {SubscriptionTier::Free, SubscriptionTier::Gold, SubscriptionTier::Platinum}) {
        const auto steps = studentTutorialSteps(tourTier, QStringLiteral("en"));
        widgets::TutorialDialog tour(QStringLiteral("en"), steps);
        tour.show();
        for (int page = 0; page < int(steps.size()); ++page) {
            tour.goToPage(page);
            QTest::qWait(300);
            tour.grab().save(path(QStringLiteral("tour-%1-%2").arg(storedName(tourTier)).arg(page)));
        }
    }

    XpInfoDialog dialog(QStringLiteral("en"));
    dialog.show();
    QTest::qWait(100);
    dialog.grab().save(path(QStringLiteral("xp-dialog")));
}
