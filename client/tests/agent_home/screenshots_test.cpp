// Renders the school and agent screens inside the app for a look by eye:
//   LUMIVRA_SHOTS_DIR=<dir> client_agent_home_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
// (needs LUMIVRA_TEST_DATABASE_URL like the other server tests; run it under xvfb-run for real fonts;
// LUMIVRA_SHOTS_HOLIDAY=none shows the seasonal look without the holiday).
#include "app/RouterView.h"
#include "app/ThemeLayers.h"
#include "app/VeyApp.h"
#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "core/util/PreferenceStore.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"
#include "features/agent/commission/CommissionLedgerProvider.h"
#include "features/agent/leaderboard/LeaderboardProvider.h"
#include "support/PortalHomeTesting.h"
#include "support/TestServer.h"

#include "CoroSync.h"

#include <QDir>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

namespace {

// A fixture that seeds a test database and saves screenshots of a running VeyApp. The server and
// root are created inside the test body, so nothing starts unless the disabled test is run.
class AgentSchoolScreenshots : public ClientFixture {
protected:
    // Moves the router to location, waits for it to settle, then saves the root at a wide and a
    // narrow size. Files are named by width: over 600 gets -wide, so 1200 gives name-wide.png and
    // 420 gives name-narrow.png.
    void shoot(const QString &location, const QString &name)
    {
        routerProvider().go(location);
        ASSERT_TRUE(settledOn(location));
        for (const QSize size : {QSize(1200, 820), QSize(420, 860)}) {
            root->resize(size);
            // Pauses after each resize so the layout and overlays redraw before the grab.
            QTest::qWait(400);
            const QString file = QDir(qEnvironmentVariable("LUMIVRA_SHOTS_DIR"))
                                     .filePath(name + (size.width() > 600 ? QStringLiteral("-wide") : QStringLiteral("-narrow")) +
                                               QStringLiteral(".png"));
            root->grab().save(file);
        }
    }
    // Runs a raw statement on the test database; its result is not checked.
    void sql(const QString &statement) { server->database().exec(statement.toUtf8()); }
    QString person(const QString &name, const QString &role)
    {
        // Creates the auth user first so its generated id can key the profile. The email's local
        // part is the name lowercased with spaces turned to dots, so a name like 'A B' becomes
        // 'a.b'.
        const QString id = server->database().scalar(
            QStringLiteral("insert into auth.users (email, encrypted_password) values ('%1@example.com', 'x') "
                           "returning id::text")
                .arg(name.toLower().replace(QLatin1Char(' '), QLatin1Char('.')))
                .toUtf8());
        sql(QStringLiteral("insert into public.profiles (id, role, display_name) values ('%1', '%2', '%3')")
                .arg(id, role, name));
        // Agents also need a row in public.agents, as the signed-in agent gets below.
        if (role == QStringLiteral("agent")) {
            sql(QStringLiteral("insert into public.agents (id) values ('%1')").arg(id));
        }
        return id;
    }
    // Adds one ledger row. month is spliced in unquoted as an SQL expression, so callers pass the
    // date_trunc expressions; a paid row stores now() and an unpaid one stores null.
    void commission(const QString &agent, const QString &subscriber, const QString &month, double gross, double amount,
                    bool bonus, bool paid)
    {
        sql(QStringLiteral("insert into public.commission_ledger (agent_id, subscriber_id, period_month, gross_amount, "
                           "commission_amount, is_sub_agent_bonus, paid_at) values ('%1', '%2', %3, %4, %5, %6, %7)")
                .arg(agent, subscriber, month)
                .arg(gross)
                .arg(amount)
                .arg(bonus ? QStringLiteral("true") : QStringLiteral("false"),
                     paid ? QStringLiteral("now()") : QStringLiteral("null")));
    }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<VeyApp> root;
};

} // namespace

TEST_F(AgentSchoolScreenshots, DISABLED_Screenshots)
{
    server = std::make_unique<TestServer>();
    // The anon key is signed with the test server's own JWT secret.
    connectTo(server->url(QString()), QString::fromLatin1(auth::Jwt::anonKey(server->app().config().jwtSecret)));
    runSync(authRepositoryProvider().createAuthAccount(QStringLiteral("ana@example.com"), QStringLiteral("secret-pass-1")));
    // The dereference has no check; it relies on account creation having left a current user id.
    const QString me = *currentUserIdProvider().value();
    // Two statements in one call make the new user a platinum agent.
    sql(QStringLiteral("insert into public.profiles (id, role, display_name, tier) values ('%1', 'agent', "
                       "'Ana Dlamini', 'platinum'); insert into public.agents (id) values ('%1')")
            .arg(me));
    // These are SQL expressions rather than fixed dates, so the rows land on the current and
    // previous month whenever the test runs.
    const QString thisMonth = QStringLiteral("date_trunc('month', now())::date");
    const QString lastMonth = QStringLiteral("(date_trunc('month', now()) - interval '1 month')::date");
    QStringList subscribers;
    for (const char *name : {"Lebo Mokoena", "Pieter van Wyk", "Maria Lopez", "Sipho Nkosi"}) {
        subscribers.append(person(QString::fromLatin1(name), QStringLiteral("student")));
    }
    // The signed-in agent's ledger has two unpaid rows this month (13 + 6 = 19) and two paid rows
    // last month (13 + 1.5 = 14.5); the smaller paid row is a sub-agent bonus.
    commission(me, subscribers[0], thisMonth, 130, 13, false, false);
    commission(me, subscribers[1], thisMonth, 60, 6, false, false);
    commission(me, subscribers[2], lastMonth, 130, 13, false, true);
    commission(me, subscribers[3], lastMonth, 30, 1.5, true, true);
    const QStringList agents{person(QStringLiteral("Zanele Khumalo"), QStringLiteral("agent")),
                             person(QStringLiteral("Johan Botha"), QStringLiteral("agent")),
                             person(QStringLiteral("Thandi Mthembu"), QStringLiteral("agent"))};
    // Other agents' rows this month: agents[0] gets three, agents[2] two and agents[1] one, so the
    // three counts differ.
    for (int i = 0; i < 3; ++i) {
        commission(agents[0], subscribers[i], thisMonth, 10, 1, false, false);
    }
    commission(agents[1], subscribers[0], thisMonth, 10, 1, false, false);
    commission(agents[2], subscribers[1], thisMonth, 10, 1, false, false);
    commission(agents[2], subscribers[2], thisMonth, 10, 1, false, false);
    // A signed agent_referral contract, so the settings shot shows the signed state.
    sql(QStringLiteral("insert into public.signed_contracts (signer_id, contract_type, legal_name, email, "
                       "signature_text) values ('%1', 'agent_referral', 'Ana', 'ana@example.com', 'Ana')")
            .arg(me));
    // Marks the agent tutorial and both theme announcements as seen, so no prompt opens over the
    // screens.
    preferences().setInt(widgets::PortalTutorialTrigger::seenKey(me, QStringLiteral("agent")), 4);
    preferences().setBool(QStringLiteral("theme_pack_announcement_seen"), true);
    preferences().setBool(QStringLiteral("holiday_theme_announcement_seen"), true);
    // Only a non-empty variable sets the holiday override.
    if (!qEnvironmentVariableIsEmpty("LUMIVRA_SHOTS_HOLIDAY")) { // e.g. "none" for the plain seasonal look
        preferences().setString(QStringLiteral("selected_holiday_override"), qEnvironmentVariable("LUMIVRA_SHOTS_HOLIDAY"));
    }

    root = std::make_unique<VeyApp>();
    // Theme layers are installed before the window is shown, so every shot includes the background
    // and overlays.
    installThemeLayers(*root);
    root->show();
    shoot(QStringLiteral("/agent"), QStringLiteral("agent-home-platinum"));
    shoot(QStringLiteral("/agent/settings"), QStringLiteral("agent-settings"));
    shoot(QStringLiteral("/agent/commission"), QStringLiteral("commission-ledger"));
    shoot(QStringLiteral("/agent/leaderboard"), QStringLiteral("agent-leaderboard"));
    // Clearing the ledger and invalidating both providers forces a refetch, so the next two shots
    // show the empty states.
    sql(QStringLiteral("delete from public.commission_ledger"));
    commissionLedgerProvider().invalidate();
    leaderboardProvider().invalidate();
    shoot(QStringLiteral("/agent/commission"), QStringLiteral("commission-ledger-empty"));
    shoot(QStringLiteral("/agent/leaderboard"), QStringLiteral("agent-leaderboard-empty"));
    // Turns the same user into a gold-tier parent flagged as an agent; invalidating the profile
    // makes /agent rebuild for that profile.
    sql(QStringLiteral("update public.profiles set tier = 'gold', role = 'parent', is_agent = true where id = '%1'").arg(me));
    currentProfileProvider().invalidate();
    shoot(QStringLiteral("/agent"), QStringLiteral("agent-home-gold-parent"));
    shoot(QStringLiteral("/school?testRun=true"), QStringLiteral("school-home"));
    shoot(QStringLiteral("/school/settings"), QStringLiteral("school-settings"));
    // The app is torn down inside the test, before the fixture's own teardown.
    root.reset();
}
