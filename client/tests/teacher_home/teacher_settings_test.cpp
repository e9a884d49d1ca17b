/*
 * Tests the teacher settings screen: the order of groups and rows, their text in each language,
 * where each row routes, the pickers, the tutorial replay and log out. The first fixture runs in
 * test-run mode with no account. The signed-in fixture uses a real backend to check that the
 * replayed tutorial follows the profile's tier and that log out ends the session. closeTutorial
 * waits for a TutorialDialog and reports its step count, which tells the six-step tour apart from
 * the two-step Platinum one.
 */
#include "portal_shell/PortalShellFixture.h"
#include "support/PortalHomeProbe.h"
#include "support/SignedInServerFixture.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/supabase/Supabase.h"
#include "core/widgets/kit/BottomSheet.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/teacher/home/TeacherSettingsScreen.h"

#include <QStackedWidget>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// How many steps the open tutorial dialog has (0 when none is open); closes it.
int closeTutorial()
{
    // Waits with a limit of 2000; if no dialog shows by then, the check below returns 0.
    waitUntil([] { return !visibleWidgets<widgets::TutorialDialog>().isEmpty(); }, 2000);
    const QList<widgets::TutorialDialog *> dialogs = visibleWidgets<widgets::TutorialDialog>();
    if (dialogs.isEmpty()) {
        return 0;
    }
    // The step count is the number of pages in the dialog's QStackedWidget.
    const int steps = dialogs.first()->findChild<QStackedWidget *>()->count();
    // Every visible tutorial dialog is closed so none carries over into a later tap.
    for (widgets::TutorialDialog *dialog : dialogs) {
        dialog->close();
    }
    return steps;
}

QStringList groupTitles(QWidget *root)
{
    QStringList titles;
    // Group titles are found by their object name, SettingsGroupTitle.
    for (QLabel *label : root->findChildren<QLabel *>(QStringLiteral("SettingsGroupTitle"))) {
        titles.append(label->text());
    }
    return titles;
}

std::unique_ptr<TeacherSettingsScreen> showSettings()
{
    auto screen = std::make_unique<TeacherSettingsScreen>();
    screen->resize(700, 900);
    screen->show();
    return screen;
}

} // namespace

class TeacherSettings : public PortalShellFixture {
protected:
    void SetUp() override
    {
        PortalShellFixture::SetUp();
        testRunActiveProvider().activate();
    }
};

TEST_F(TeacherSettings, GroupsAndRowsInOrder)
{
    auto screen = showSettings();
    EXPECT_EQ(groupTitles(screen.get()), (QStringList{"ACCOUNT", "SUPPORT"}));
    EXPECT_EQ(rowTitles(screen.get()),
              (QStringList{"Language", "Theme", "Manage subscription", "Change password", "Replay tutorial", "FAQs",
                           "Suggestions box", "Delete account", "Log out"}));
    QStringList languageTexts;
    // The row's labels include its subtitle, which must show the current language's name.
    for (QLabel *label : row(screen.get(), QStringLiteral("Language"))->findChildren<QLabel *>()) {
        languageTexts.append(label->text());
    }
    EXPECT_TRUE(languageTexts.contains(QStringLiteral("English")));
}

TEST_F(TeacherSettings, RowsFollowTheLanguage)
{
    runSync(localeProvider().setLocale(QStringLiteral("es")));
    auto screen = showSettings();
    EXPECT_EQ(rowTitles(screen.get()).first(), QStringLiteral("Idioma"));
    // Index 4 is the Replay tutorial row, in the order checked by the previous test.
    EXPECT_EQ(rowTitles(screen.get()).at(4), QStringLiteral("Repetir tutorial"));
    bool subtitleShown = false;
    for (QLabel *label : row(screen.get(), QStringLiteral("Idioma"))->findChildren<QLabel *>()) {
        subtitleShown = subtitleShown || label->text() == QStringLiteral("Español");
    }
    EXPECT_TRUE(subtitleShown);
}

TEST_F(TeacherSettings, RowsOpenTheirPages)
{
    auto screen = showSettings();
    struct Case {
        const char *row;
        const char *location;
    };
    const Case cases[] = {
        {"Manage subscription", "/upgrade-plan"}, {"Change password", "/change-password"},
        {"FAQs", "/faqs/teacher"},                {"Suggestions box", "/suggestions"},
        {"Delete account", "/delete-account"},
    };
    for (const Case &c : cases) {
        // Every row pushes a new location, so the router is put back at the settings location
        // before each tap.
        ASSERT_TRUE(routerAt(QStringLiteral("/teacher/settings")));
        tap(row(screen.get(), QString::fromLatin1(c.row)));
        EXPECT_EQ(routerProvider().currentLocation(), QLatin1String(c.location)) << c.row;
    }
}

TEST_F(TeacherSettings, LanguageAndThemeRowsOpenTheirPickers)
{
    auto screen = showSettings();
    for (const char *title : {"Language", "Theme"}) {
        tap(row(screen.get(), QString::fromLatin1(title)));
        // Each picker appears as a BottomSheet. It is dismissed and waited away so that the next
        // row's sheet is the only one found.
        ASSERT_TRUE(waitUntil([] { return !visibleWidgets<widgets::BottomSheet>().isEmpty(); })) << title;
        for (widgets::BottomSheet *sheet : visibleWidgets<widgets::BottomSheet>()) {
            sheet->dismiss();
        }
        waitUntil([] { return visibleWidgets<widgets::BottomSheet>().isEmpty(); });
    }
}

TEST_F(TeacherSettings, ReplayWithoutAProfileShowsTheFreeTour)
{
    auto screen = showSettings();
    tap(row(screen.get(), QStringLiteral("Replay tutorial")));
    // Without a profile, the free tour of six steps is shown.
    EXPECT_EQ(closeTutorial(), 6);
}

TEST_F(TeacherSettings, LogOutEndsTheTestRunAndGoesToTheLandingPage)
{
    ASSERT_TRUE(routerAt(QStringLiteral("/teacher/settings")));
    auto screen = showSettings();
    tap(row(screen.get(), QStringLiteral("Log out")));
    EXPECT_TRUE(waitUntil([] { return routerProvider().currentLocation() == QStringLiteral("/"); }));
    // Log out also ends the test run, so the test-run flag reads false.
    EXPECT_FALSE(testRunActiveProvider().value());
}

class TeacherSettingsSignedIn : public SignedInServerFixture {};

TEST_F(TeacherSettingsSignedIn, ReplayFollowsTheProfileTierAndLogOutSignsOut)
{
    const Profile profile = signUp(QStringLiteral("Tess"), QStringLiteral("tess@example.test"), PortalRole::Teacher);
    ASSERT_EQ(profile.role, PortalRole::Teacher);
    auto screen = showSettings();
    tap(row(screen.get(), QStringLiteral("Replay tutorial")));
    // A freshly signed-up teacher gets the six-step tour, the same as the tiers below Platinum.
    EXPECT_EQ(closeTutorial(), 6);

    // The tier is changed in the database and the cached profile is invalidated. The wait then
    // holds until the reloaded profile's tier is Platinum, so the next replay sees the new tier.
    exec(QStringLiteral("update profiles set tier = 'platinum' where id = '%1'").arg(profile.id));
    currentProfileProvider().invalidate();
    ASSERT_TRUE(waitUntil([] {
        const auto &state = currentProfileProvider().value();
        return state.hasData() && state.data() && state.data()->tier == SubscriptionTier::Platinum;
    }));
    tap(row(screen.get(), QStringLiteral("Replay tutorial")));
    // Platinum gets only the two messaging steps.
    EXPECT_EQ(closeTutorial(), 2);

    ASSERT_TRUE(routerAt(QStringLiteral("/teacher/settings")));
    tap(row(screen.get(), QStringLiteral("Log out")));
    EXPECT_TRUE(waitUntil([] { return routerProvider().currentLocation() == QStringLiteral("/"); }, 10000));
    // After log out no session remains in the auth client.
    EXPECT_FALSE(supabase().auth().currentSession().has_value());
}
