/*
 * Exercises the admin dashboard against a real local server. A small population is seeded straight
 * into the database, and accounts sign in through the client. The tests then check the counters
 * card, the four admin list providers, the backend's refusal of non-administrators, that cached
 * figures do not survive a change of user, the title bar's actions, the tiles' navigation through
 * the router, and log out. Some screens are built standalone from a hand-made Profile. Others are
 * reached through root() and the router; those must settle via waitForLocation or shownDashboard
 * before they are clicked.
 */
#include "AdminServerFixture.h"

#include "app/RouterView.h"
#include "core/auth/AuthProviders.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/BackendError.h"
#include "core/supabase/Supabase.h"
#include "core/widgets/kit/BottomSheet.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/TestAccountRoleSwitcherButton.h"
#include "core/widgets/theme/ThemePicker.h"
#include "features/admin/dashboard/AdminCountersCard.h"
#include "features/admin/dashboard/AdminDashboardScreen.h"
#include "features/admin/dashboard/AdminProviders.h"
#include "features/admin/dashboard/AdminTitleBar.h"

#include "CoroSync.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// The backend's message for a non-administrator. The card's error line, every refused repository
// call and the provider's error are all compared against it.
const QString kRefusal = QStringLiteral("Only administrators can do this.");

// A small population: two parents (one referred, with two children), three
// students, two teachers (one a sub-agent), one agent, two schools (one an agency).
class AdminDashboardTest : public AdminServerFixture {
protected:
    // Each referrer is seeded before any profile that names it as agent: `gil` before `nia`, `pat`
    // and `uma`, and `nia` before `tess`. Resulting counts are 2 parents, 3 students, 2 teachers,
    // 1 agent and 2 schools. There are three agents rows (`gil`, `nia`, `sunrise`) and three
    // referred profiles (`pat`, `uma`, `tess`). `gil`'s two ledger rows add up to 10.00 + 5.50 =
    // 15.5. `sunrise` gets a seat limit of 10 and one member, `uma`.
    void seedPopulation()
    {
        gil = seedProfile(QStringLiteral("Gil Agent"), PortalRole::Agent, QStringLiteral("gold"));
        seedAgent(gil);
        nia = seedProfile(QStringLiteral("Nia Teacher"), PortalRole::Teacher);
        seedAgent(nia, gil);
        sunrise = seedProfile(QStringLiteral("Sunrise School"), PortalRole::School, QStringLiteral("platinum"));
        seedAgent(sunrise);
        m_server->database().exec("insert into public.schools (id, seat_limit) values ('" + sunrise.toUtf8() + "', 10)");
        hill = seedProfile(QStringLiteral("Hill School"), PortalRole::School);
        pat = seedProfile(QStringLiteral("Pat Parent"), PortalRole::Parent, QStringLiteral("silver"), gil);
        quinn = seedProfile(QStringLiteral("Quinn Parent"), PortalRole::Parent);
        sam = seedProfile(QStringLiteral("Sam Student"), PortalRole::Student);
        tia = seedProfile(QStringLiteral("Tia Student"), PortalRole::Student);
        uma = seedProfile(QStringLiteral("Uma Student"), PortalRole::Student, QStringLiteral("free"), gil);
        tess = seedProfile(QStringLiteral("Tess Teacher"), PortalRole::Teacher, QStringLiteral("gold"), nia);
        seedLink(pat, sam);
        seedLink(pat, tia);
        m_server->database().exec("insert into public.school_members (school_id, member_id, member_role) values ('"
                                  + sunrise.toUtf8() + "', '" + uma.toUtf8() + "', 'student')");
        m_server->database().exec("insert into public.commission_ledger (agent_id, period_month, commission_amount) values "
                                  "('" + gil.toUtf8() + "', '2026-10-01', 10.00), ('" + gil.toUtf8()
                                  + "', '2026-11-01', 5.50)");
    }

    // A profile for building screens directly, without the router. The title bar test checks the
    // display name set here, and the two flags drive which actions the title bar shows.
    static Profile adminProfile(bool canSwitchRoles = false, bool isTestAccount = false)
    {
        Profile profile;
        profile.id = QStringLiteral("00000000-0000-0000-0000-000000000001");
        profile.role = PortalRole::Admin;
        profile.displayName = QStringLiteral("Ada Admin");
        profile.canSwitchRoles = canSwitchRoles;
        profile.isTestAccount = isTestAccount;
        return profile;
    }

    // Polls for up to 10 s until the root window holds a visible dashboard and the router is not
    // mid-navigation. On timeout it returns whatever the last poll found, which may be null, so
    // callers assert it is non-null.
    AdminDashboardScreen *shownDashboard()
    {
        AdminDashboardScreen *screen = nullptr;
        waitUntil([&] {
            screen = root().findChild<AdminDashboardScreen *>();
            return screen != nullptr && screen->isVisible() && !routerProvider().isNavigating();
        }, 10000);
        return screen;
    }

    QString gil, nia, sunrise, hill, pat, quinn, sam, tia, uma, tess;
};

// Linear search comparing the member `key` of each row with `id`. The returned pointer points into
// `rows` and is valid only while that list lives unchanged.
template <typename Row, typename Key>
const Row *findRow(const QList<Row> &rows, Key key, const QString &id)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row &row) { return row.*key == id; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

TEST_F(AdminDashboardTest, CountersShowDashesWhileLoadingThenTheAccountsPerRole)
{
    seedPopulation();
    signInAs(QStringLiteral("ada@example.com"), PortalRole::Admin);
    AdminDashboardScreen screen(adminProfile());
    AdminCountersCard *card = screen.countersCard();
    // Before the counts arrive, every shown role reads as an em dash.
    for (PortalRole role : AdminCountersCard::shownRoles()) {
        EXPECT_EQ(card->countText(role), QStringLiteral("—")) << storedName(role).toStdString();
    }
    // The card reads the same shared provider, so waiting on the provider also waits on the card's
    // data.
    ASSERT_TRUE(waitUntil([&] { return adminRoleCountsProvider().value().hasData(); }, 10000));

    struct Row {
        PortalRole role;
        const char *label;
        const char *count;
    };
    const Row expected[] = {
        {PortalRole::Parent, "Current number of parents", "2"},
        {PortalRole::Student, "Current number of students", "3"},
        {PortalRole::Teacher, "Current number of teachers", "2"},
        {PortalRole::Agent, "Current number of agents", "1"},
        {PortalRole::School, "Current number of schools", "2"},
    };
    // shownRoles has a fixed order: parent, student, teacher, agent, school. Administrators are
    // counted but have no row on the card.
    ASSERT_EQ(AdminCountersCard::shownRoles().size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(AdminCountersCard::shownRoles()[i], expected[i].role);
        EXPECT_EQ(card->labelText(expected[i].role), QString::fromUtf8(expected[i].label));
        EXPECT_EQ(card->countText(expected[i].role), QString::fromUtf8(expected[i].count));
    }
    EXPECT_FALSE(card->showsError());
    // The one administrator is the account signed in above.
    EXPECT_EQ(adminRoleCountsProvider().value().data().count(PortalRole::Admin), 1);
}

TEST_F(AdminDashboardTest, ListsCarryTheSeededSchoolsTeachersAgentsAndReferrals)
{
    seedPopulation();
    signInAs(QStringLiteral("ada@example.com"), PortalRole::Admin);

    // runSync blocks until the provider's load finishes, and rethrows if it fails.
    const QList<AdminSchoolRow> schools = runSync(adminSchoolListProvider().future());
    ASSERT_EQ(schools.size(), 2);
    const AdminSchoolRow *sunriseRow = findRow(schools, &AdminSchoolRow::schoolId, sunrise);
    ASSERT_NE(sunriseRow, nullptr);
    // Seat limit 10 comes from the schools row. The one used seat is `uma`'s school_members row.
    EXPECT_EQ(*sunriseRow, (AdminSchoolRow{sunrise, QStringLiteral("Sunrise School"),
                                           QStringLiteral("sunriseschool@example.com"), 10, 1}));
    const AdminSchoolRow *hillRow = findRow(schools, &AdminSchoolRow::schoolId, hill);
    ASSERT_NE(hillRow, nullptr);
    // Without a schools row, both seat figures default to 0.
    EXPECT_EQ(hillRow->seatLimit, 0);
    EXPECT_EQ(hillRow->seatsUsed, 0);

    const QList<AdminTeacherRow> teachers = runSync(adminTeacherListProvider().future());
    ASSERT_EQ(teachers.size(), 2);
    const AdminTeacherRow *tessRow = findRow(teachers, &AdminTeacherRow::teacherId, tess);
    ASSERT_NE(tessRow, nullptr);
    EXPECT_EQ(tessRow->tier, SubscriptionTier::Gold);
    // agentName is the referring agent's display name. `nia` was seeded with no referrer, so she
    // has none.
    EXPECT_EQ(tessRow->agentName, std::optional<QString>(QStringLiteral("Nia Teacher")));
    EXPECT_TRUE(tessRow->createdAt.isValid());
    EXPECT_FALSE(findRow(teachers, &AdminTeacherRow::teacherId, nia)->agentName.has_value());

    const QList<AdminAgentRow> agents = runSync(adminAgentsReportProvider().future());
    // Three rows, one per agents row (`gil`, `nia`, `sunrise`), whatever role each profile has.
    ASSERT_EQ(agents.size(), 3);
    const AdminAgentRow *gilRow = findRow(agents, &AdminAgentRow::agentId, gil);
    ASSERT_NE(gilRow, nullptr);
    EXPECT_EQ(gilRow->role, PortalRole::Agent);
    EXPECT_EQ(gilRow->tier, SubscriptionTier::Gold);
    EXPECT_DOUBLE_EQ(gilRow->totalCommission, 15.5);
    // seedPopulation sets none of these payout values, so they come from how seedAgent creates the
    // agents row.
    EXPECT_EQ(gilRow->bankAccountNumber, QStringLiteral("12345"));
    EXPECT_TRUE(gilRow->taxSubmitted);
    EXPECT_FALSE(gilRow->quickbooksAdded);
    EXPECT_FALSE(gilRow->uniqueCode.isEmpty());
    const AdminAgentRow *niaRow = findRow(agents, &AdminAgentRow::agentId, nia);
    ASSERT_NE(niaRow, nullptr);
    EXPECT_EQ(niaRow->role, PortalRole::Teacher);
    // `nia` was seeded as a sub-agent under `gil`.
    EXPECT_EQ(niaRow->leadAgentId, std::optional<QString>(gil));
    EXPECT_DOUBLE_EQ(niaRow->totalCommission, 0);
    const AdminAgentRow *agencyRow = findRow(agents, &AdminAgentRow::agentId, sunrise);
    ASSERT_NE(agencyRow, nullptr);
    EXPECT_EQ(agencyRow->role, PortalRole::School);
    // The agency's student count is the single school_members row.
    EXPECT_EQ(agencyRow->schoolStudentCount, 1);

    const QList<AdminReferral> referrals = runSync(adminAgentReferralsProvider().future());
    // `pat` and `uma` name `gil` as agent, and `tess` names `nia`. `quinn` names nobody, so three
    // referrals.
    ASSERT_EQ(referrals.size(), 3);
    const AdminReferral *patRow = findRow(referrals, &AdminReferral::id, pat);
    ASSERT_NE(patRow, nullptr);
    EXPECT_EQ(patRow->role, PortalRole::Parent);
    EXPECT_EQ(patRow->tier, SubscriptionTier::Silver);
    EXPECT_EQ(patRow->agentId, gil);
    EXPECT_EQ(patRow->email, QStringLiteral("patparent@example.com"));
    // The order of childNames is not fixed, so it is sorted before comparing.
    QStringList children = patRow->childNames;
    children.sort();
    EXPECT_EQ(children, (QStringList{QStringLiteral("Sam Student"), QStringLiteral("Tia Student")}));
    const AdminReferral *tessReferral = findRow(referrals, &AdminReferral::id, tess);
    ASSERT_NE(tessReferral, nullptr);
    EXPECT_EQ(tessReferral->role, PortalRole::Teacher);
    EXPECT_TRUE(tessReferral->childNames.isEmpty());
    EXPECT_NE(findRow(referrals, &AdminReferral::id, uma), nullptr);
    EXPECT_EQ(findRow(referrals, &AdminReferral::id, quinn), nullptr) << "Quinn was not referred";
}

TEST_F(AdminDashboardTest, ANonAdminIsRefusedByTheBackendAndSeesTheFailureInTheCard)
{
    seedPopulation();
    signInAs(QStringLiteral("terry@example.com"), PortalRole::Teacher);
    Profile teacher = adminProfile();
    teacher.role = PortalRole::Teacher;
    // Both the session and the screen's profile are a teacher's, so any refusal comes from the
    // backend rather than a client-side check.
    AdminDashboardScreen screen(teacher);
    AdminCountersCard *card = screen.countersCard();
    ASSERT_TRUE(waitUntil([&] { return card->showsError(); }, 10000));
    EXPECT_EQ(card->errorText(), QStringLiteral("Could not load counts: ") + kRefusal);
    // On failure the card shows an empty count, not the loading dash.
    EXPECT_TRUE(card->countText(PortalRole::Parent).isEmpty()) << "no numbers beside the failure";

    struct Load {
        const char *procedure;
        std::function<void()> run;
    };
    // Each administrator procedure is called straight through the repository, bypassing the
    // providers' caches. runSync rethrows the backend's error.
    const Load loads[] = {
        {"admin_school_list", [] { runSync(adminRepositoryProvider().schoolList()); }},
        {"admin_teacher_list", [] { runSync(adminRepositoryProvider().teacherList()); }},
        {"admin_agent_ledger", [] { runSync(adminRepositoryProvider().agentLedger()); }},
        {"admin_agent_referrals", [] { runSync(adminRepositoryProvider().agentReferrals()); }},
    };
    for (const Load &load : loads) {
        SCOPED_TRACE(load.procedure);
        try {
            load.run();
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << "a teacher read the administrators' list";
        } catch (const std::exception &error) {
            EXPECT_EQ(errorMessage(error), kRefusal);
        }
    }
}

TEST_F(AdminDashboardTest, CachedFiguresAreNotHandedToTheNextSignedInUser)
{
    seedPopulation();
    signInAs(QStringLiteral("ada@example.com"), PortalRole::Admin);
    // This first load fills the provider's cache with the administrator's figures.
    ASSERT_EQ(runSync(adminRoleCountsProvider().future()).count(PortalRole::Student), 3);
    runSync(authRepositoryProvider().signOut());
    signInAs(QStringLiteral("terry@example.com"), PortalRole::Teacher);
    // After the teacher signs in, the provider must load again and fail instead of keeping the
    // administrator's figures.
    ASSERT_TRUE(waitUntil([] { return adminRoleCountsProvider().value().hasError(); }, 10000));
    EXPECT_EQ(adminRoleCountsProvider().value().errorMessage(), kRefusal);
}

TEST_F(AdminDashboardTest, TheRoleSwitcherComesFirstOnlyForProfilesThatMaySwitchRoles)
{
    signInAs(QStringLiteral("ada@example.com"), PortalRole::Admin);
    struct Case {
        const char *who;
        bool canSwitchRoles;
        bool isTestAccount;
        QStringList actions;
    };
    // The object names of the title bar's usual actions, in order.
    const QStringList usual{QStringLiteral("themeButton"), QStringLiteral("changePasswordButton"),
                            QStringLiteral("logOutButton")};
    // The cases show that only canSwitchRoles decides whether the switcher appears and leads the
    // actions; isTestAccount changes nothing.
    const Case cases[] = {
        {"an ordinary admin", false, false, usual},
        {"a test account that may switch", true, true, QStringList{QStringLiteral("TestAccountRoleSwitcherButton")} + usual},
        {"a test account that may not switch", false, true, usual},
        {"an account with only the switch flag", true, false,
         QStringList{QStringLiteral("TestAccountRoleSwitcherButton")} + usual},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        AdminDashboardScreen screen(adminProfile(c.canSwitchRoles, c.isTestAccount));
        QStringList names;
        for (QWidget *action : screen.titleBar()->actions()) {
            names.append(action->objectName());
        }
        EXPECT_EQ(names, c.actions);
        // roleSwitcher() is non-null exactly when the profile may switch roles.
        EXPECT_EQ(screen.titleBar()->roleSwitcher() != nullptr, c.canSwitchRoles);
        EXPECT_EQ(screen.titleBar()->title(), QStringLiteral("Ada Admin"));
        EXPECT_EQ(screen.titleBar()->themeButton()->toolTip(), QStringLiteral("Theme"));
        EXPECT_EQ(screen.titleBar()->changePasswordButton()->toolTip(), QStringLiteral("Change password"));
        EXPECT_EQ(screen.titleBar()->logOutButton()->text(), QStringLiteral("Log out"));
    }
}

TEST_F(AdminDashboardTest, TheAdminPortalOpensTheDashboardWhoseEntriesOpenTheirPaths)
{
    signInAs(QStringLiteral("ada@example.com"), PortalRole::Admin);
    // Creates the root window on the real router, which sends a signed-in administrator to /admin.
    root();
    ASSERT_TRUE(waitForLocation(QStringLiteral("/admin")));
    AdminDashboardScreen *screen = shownDashboard();
    ASSERT_NE(screen, nullptr);
    // The tiles in display order. The four per-role email entries carry `?tier=true`, and the last
    // one opens the agent demo portal.
    EXPECT_EQ(screen->tilePaths(),
              (QStringList{QStringLiteral("/admin/analytics"), QStringLiteral("/admin/coaching"),
                           QStringLiteral("/admin/email/subscribers"), QStringLiteral("/admin/email/student?tier=true"),
                           QStringLiteral("/admin/email/parent?tier=true"), QStringLiteral("/admin/email/agent?tier=true"),
                           QStringLiteral("/admin/email/teacher?tier=true"), QStringLiteral("/admin/email/school"),
                           QStringLiteral("/admin/email/schools-list"), QStringLiteral("/admin/agents"),
                           QStringLiteral("/agent/demo")}));

    // Each round clicks one tile, waits for its path and pops back. The dashboard is looked up
    // again every round rather than reusing `screen`, and only after the router has settled on
    // /admin.
    for (const QString &path : screen->tilePaths()) {
        SCOPED_TRACE(path.toStdString());
        AdminDashboardScreen *dashboard = shownDashboard();
        ASSERT_NE(dashboard, nullptr);
        QTest::mouseClick(dashboard->tileFor(path), Qt::LeftButton);
        EXPECT_TRUE(waitForLocation(path));
        routerProvider().pop();
        ASSERT_TRUE(waitForLocation(QStringLiteral("/admin")));
    }

    QTest::mouseClick(shownDashboard()->titleBar()->changePasswordButton(), Qt::LeftButton);
    EXPECT_TRUE(waitForLocation(QStringLiteral("/change-password")));
    routerProvider().pop();
    ASSERT_TRUE(waitForLocation(QStringLiteral("/admin")));

    // The theme button opens a bottom sheet in the root's window holding a ThemePicker. The sheet
    // is dismissed before teardown.
    QTest::mouseClick(shownDashboard()->titleBar()->themeButton(), Qt::LeftButton);
    widgets::BottomSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = root().window()->findChild<widgets::BottomSheet *>();
        return sheet != nullptr && sheet->findChild<widgets::ThemePicker *>() != nullptr;
    }));
    sheet->dismiss();
}

TEST_F(AdminDashboardTest, LogOutSignsOutAndReturnsToTheLandingPage)
{
    signInAs(QStringLiteral("ada@example.com"), PortalRole::Admin);
    root();
    ASSERT_TRUE(waitForLocation(QStringLiteral("/admin")));
    // Turns the test-run flag on so the test can show that log out turns it off.
    testRunActiveProvider().activate();
    AdminDashboardScreen *screen = shownDashboard();
    ASSERT_NE(screen, nullptr);
    QTest::mouseClick(screen->titleBar()->logOutButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForLocation(QStringLiteral("/")));
    EXPECT_FALSE(supabase().auth().currentSession().has_value());
    EXPECT_FALSE(testRunActiveProvider().value());
    // Deleted widgets are removed only once deferred deletes are processed. Flushing them first
    // ensures the lookup sees the dashboard truly gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(root().findChild<AdminDashboardScreen *>(), nullptr);
}
