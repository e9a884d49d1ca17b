/*
 * Renders the admin dashboard to PNG files for inspection by eye; nothing here asserts how it
 * looks. The fixture seeds profiles, signs in an administrator, installs the theme layers, and
 * waits for the /admin route and the role counts. The test then switches the locale, holiday pack,
 * theme pack, display name and finally the role, saving a shot for each state. It is disabled, so
 * it runs only when requested, and it writes to the folder named by LUMIVRA_SHOTS_DIR.
 */
#include "AdminServerFixture.h"

#include "app/ThemeLayers.h"
#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "features/admin/dashboard/AdminDashboardScreen.h"
#include "features/admin/dashboard/AdminProviders.h"

#include "CoroSync.h"

#include <QDir>
#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Renders the dashboard in the app window, wide and narrow, for a look by eye:
// LUMIVRA_SHOTS_DIR=<dir> client_admin_dashboard_tests --gtest_also_run_disabled_tests
// --gtest_filter='*Shots*' (with a database, under a real display or offscreen).
class AdminDashboardShots : public AdminServerFixture {
protected:
    // Resizes the root window and waits 400 ms for layout and painting to settle. It then saves a
    // grab as `<LUMIVRA_SHOTS_DIR>/<name>.png`.
    void shoot(const QString &name, QSize size)
    {
        root().resize(size);
        QTest::qWait(400);
        root().grab().save(QDir(qEnvironmentVariable("LUMIVRA_SHOTS_DIR")).filePath(name + QStringLiteral(".png")));
    }
    // Seeds enough people that every counter is non-zero: one agent with its agents row, three
    // parents, twelve students, a gold teacher referred by that agent, and one school.
    void seedSome()
    {
        const QString agent = seedProfile(QStringLiteral("Gil Agent"), PortalRole::Agent);
        seedAgent(agent);
        for (const char *name : {"Pat", "Quinn", "Rae"}) {
            seedProfile(QString::fromLatin1(name) + QStringLiteral(" Parent"), PortalRole::Parent);
        }
        for (int i = 0; i < 12; ++i) {
            seedProfile(QStringLiteral("Student %1").arg(i), PortalRole::Student);
        }
        seedProfile(QStringLiteral("Tess Teacher"), PortalRole::Teacher, QStringLiteral("gold"), agent);
        seedProfile(QStringLiteral("Sunrise School"), PortalRole::School);
    }
};

} // namespace

TEST_F(AdminDashboardShots, DISABLED_Shots)
{
    seedSome();
    // The admin account may switch roles, so the role switcher appears in the shots.
    signInAs(QStringLiteral("ada@example.com"), PortalRole::Admin, true);
    installThemeLayers(root());
    ASSERT_TRUE(waitForLocation(QStringLiteral("/admin")));
    // Waiting for the counts means the shots show figures rather than the loading dashes.
    ASSERT_TRUE(waitUntil([] { return adminRoleCountsProvider().value().hasData(); }, 10000));
    shoot(QStringLiteral("admin-wide"), QSize(1280, 800));
    shoot(QStringLiteral("admin-narrow"), QSize(420, 860));
    // runSync waits for the locale change itself, and the extra 300 ms gives the translated texts
    // time to repaint.
    runSync(localeProvider().setLocale(QStringLiteral("zu")));
    QTest::qWait(300);
    shoot(QStringLiteral("admin-narrow-zu"), QSize(420, 860));
    shoot(QStringLiteral("admin-wide-zu"), QSize(1280, 800));
    runSync(localeProvider().setLocale(QStringLiteral("en")));
    shoot(QStringLiteral("admin-wide-again"), QSize(1280, 800));

    // Over a holiday backdrop and a seasonal gradient.
    holidayPackProvider().setManual(HolidayPack::halloween);
    shoot(QStringLiteral("admin-holiday"), QSize(1100, 760));
    // Each seasonal setting is undone before the next one, so every shot shows a single backdrop.
    holidayPackProvider().setOff();
    themePackProvider().setOverride(ThemePack::autumn);
    shoot(QStringLiteral("admin-autumn"), QSize(420, 860));
    themePackProvider().setOverride(std::nullopt);

    // A long name gives way to the actions.
    m_server->database().exec("update public.profiles set display_name = 'Alexandria Featherstonehaugh-Konstantinopoulou'"
                              " where email = 'ada@example.com'");
    // The display name was changed in the database, not through the client. Invalidating and
    // awaiting the profile makes the title bar pick up the long name.
    currentProfileProvider().invalidate();
    runSync(currentProfileProvider().future());
    shoot(QStringLiteral("admin-narrow-long-name"), QSize(400, 700));

    // The refusal a non-administrator meets.
    m_server->database().exec("update public.profiles set role = 'teacher' where email = 'ada@example.com'");
    // With the role now teacher in the database, reloading the counts meets the backend's refusal,
    // and the card shows its error.
    adminRoleCountsProvider().invalidate();
    ASSERT_TRUE(waitUntil([] { return adminRoleCountsProvider().value().hasError(); }, 10000));
    shoot(QStringLiteral("admin-refused"), QSize(1000, 760));
}
