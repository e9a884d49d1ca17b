/*
 * Runs the demo seeder against the test database and checks the accounts it prints, the seeded
 * data as each role sees it, and the refusals. seed opens its own PgConnection to the session
 * database and waits for the seeding coroutine to finish. personaOf turns a seeded e-mail into a
 * Persona so queries can run as that user. A second run and a too-short password both throw
 * DbError without changing auth.users.
 */
#include "PersonaSession.h"

#include "db/DbError.h"
#include "seed/DemoSeeder.h"

#include "CoroSync.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::db::params;

namespace {

// An empty password lets the seeder produce a separate password per account, as the first test
// shows.
QList<lumivra::seed::DemoAccount> seed(PersonaSession &session, const QString &password = {})
{
    // runSync blocks until the coroutine completes, so the accounts are written before any query
    // below runs.
    auto connection = lumivra::runSync(lumivra::db::PgConnection::open(session.database().url()));
    return lumivra::runSync(lumivra::seed::seedDemo(*connection, password));
}

Persona personaOf(PersonaSession &session, const QString &email)
{
    // Uses the e-mail as the persona name and the id that auth.users holds for it.
    return {email, session.adminScalar("select id from auth.users where email = $1", params(email))};
}

} // namespace

TEST(DemoSeed, EveryRoleGetsAnAccountThatSignsInWithItsPrintedPassword)
{
    PersonaSession session;
    const auto accounts = seed(session);
    QSet<QString> roles;
    QSet<QString> passwords;
    for (const auto &account : accounts) {
        roles.insert(account.role);
        passwords.insert(account.password);
        EXPECT_GE(account.password.size(), 12);
        // verify_password is expected to give a non-null value for the printed password, which
        // comes back as "t".
        EXPECT_EQ(session.adminScalar("select auth.verify_password($1, $2) is not null",
                                      params(account.email, account.password)),
                  "t")
            << account.email.toStdString();
    }
    EXPECT_EQ(roles, (QSet<QString>{"student", "teacher", "parent", "school", "agent", "admin"}));
    // Distinct passwords give one set entry per account, so the set size equals the account count.
    EXPECT_EQ(passwords.size(), accounts.size()); // generated one by one

    // A second run changes nothing.
    const QString users = session.adminScalar("select count(*) from auth.users");
    // Rerunning throws, and the unchanged user count shows nothing was added before the failure.
    EXPECT_THROW(seed(session), lumivra::db::DbError);
    EXPECT_EQ(session.adminScalar("select count(*) from auth.users"), users);
}

TEST(DemoSeed, TheWorldIsVisibleThroughEachPortalsOwnAccess)
{
    PersonaSession session;
    // A supplied password is used for every account instead of generated ones.
    const auto accounts = seed(session, QStringLiteral("demo-pass-123"));
    for (const auto &account : accounts) {
        EXPECT_EQ(account.password, "demo-pass-123");
    }
    const Persona teacher = personaOf(session, QStringLiteral("teacher@demo.lumivra.test"));
    const Persona parent = personaOf(session, QStringLiteral("parent@demo.lumivra.test"));
    const Persona student = personaOf(session, QStringLiteral("student@demo.lumivra.test"));
    const Persona school = personaOf(session, QStringLiteral("school@demo.lumivra.test"));
    const Persona agent = personaOf(session, QStringLiteral("agent@demo.lumivra.test"));
    const Persona admin = personaOf(session, QStringLiteral("admin@demo.lumivra.test"));

    EXPECT_EQ(session.as(teacher, "select s.student_id from classes c join teacher_class_students s on s.class_id = c.id")
                  .rows(),
              3);
    EXPECT_EQ(session.as(student, "select 1 from homework").rows(), 2);
    EXPECT_GE(session.as(student, "select * from my_conversations()").rows(), 2);
    EXPECT_EQ(session.as(parent, "select 1 from parent_child_links").rows(), 3);
    EXPECT_EQ(session.as(parent, "select * from child_conversations($1)", params(student.userId)).rows(), 2);
    EXPECT_EQ(session.as(school, "select 1 from school_members").rows(), 4);
    // Seats used by the seeded school come back as the text "2".
    EXPECT_EQ(session.as(school, "select seats_used from schools").text(), "2");
    EXPECT_GE(session.as(agent, "select 1 from commission_ledger").rows(), 3);
    EXPECT_EQ(session.as(agent, "select display_name from agent_leaderboard() limit 1").text(), "Gil Agent");
    EXPECT_GT(session.as(student, "select xp_total from profiles where id = $1", params(student.userId)).text().toInt(), 0);
    EXPECT_GT(session.as(admin, "select admin_app_download_total()").text().toInt(), 0);
    EXPECT_EQ(session.as(admin, "select count(*) from admin_coaching_purchases()").text(), "2");
    const Persona newcomer = personaOf(session, QStringLiteral("newstudent@demo.lumivra.test"));
    // auth.uid() resolves to the newcomer inside its own session, and that account must reset its
    // password.
    EXPECT_EQ(session.as(newcomer, "select must_reset_password from profiles where id = auth.uid()").text(), "t");
}

TEST(DemoSeed, AShortPasswordSettingIsRefusedBeforeAnythingIsWritten)
{
    PersonaSession session;
    // The user count of 0 shows the length check runs before any account is written.
    EXPECT_THROW(seed(session, QStringLiteral("short")), lumivra::db::DbError);
    EXPECT_EQ(session.adminScalar("select count(*) from auth.users"), "0");
}
