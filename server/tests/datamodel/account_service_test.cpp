/*
 * Checks the private database functions that the service calls. Each call runs with the
 * `service_role` role and is judged by the message it raises and the rows it leaves behind. gtest
 * builds a new fixture for each test, so each test gets a fresh migrated database and a fresh
 * `ClassroomWorld`. `serviceError` switches the superuser connection to `service_role` and back
 * around one call, and `count` reads one result value as the superuser. The last test checks that
 * request roles are refused outright.
 */
#include "ClassroomWorld.h"
#include "PersonaSession.h"

#include "db/DbError.h"

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::db::DbError;
using lumivra::db::params;

namespace {

// `session` is declared before `world`, so it is constructed first, as `world`'s constructor
// needs.
class AccountService : public ::testing::Test {
protected:
    PersonaSession session;
    ClassroomWorld world{session};

    // The service's calls run as service_role; returns the error message or "".
    QString serviceError(const QByteArray &sql, const lumivra::db::PgParams &values)
    {
        // This `set role` runs outside any transaction and stays on the shared connection. Both
        // paths therefore reset it; otherwise later `admin` and `count` calls would run as
        // `service_role`.
        try {
            session.admin("set role service_role");
            session.admin(sql, values);
        } catch (const DbError &error) {
            session.admin("reset role");
            return error.message;
        }
        session.admin("reset role");
        return {};
    }
    // Returns the first cell as text, or an empty string when there is no row. Booleans come back
    // as "t" or "f".
    QString count(const QByteArray &sql, const lumivra::db::PgParams &values = {})
    {
        return session.adminScalar(sql, values);
    }
};

} // namespace

TEST_F(AccountService, SignUpCreatesTheProfileOnceAndAttributesTheAgentCode)
{
    // The code is passed lowercased below, to check that matching ignores case.
    const QString agentCode = count("select unique_code from profiles where id = $1", params(world.agent.userId));
    const QString newStudent = session.createUser(QStringLiteral("new.student@example.test"));
    const QByteArray create = "select private.create_own_profile($1, $2, $3, $4, $5, $6, $7, $8)";
    // The padded name " Nia " is expected to be stored trimmed as "Nia". `std::nullopt` fills the
    // optional payout arguments.
    EXPECT_EQ(serviceError(create, params(newStudent, QStringLiteral("student"), QStringLiteral(" Nia "),
                                          agentCode.toLower(), std::nullopt, std::nullopt, std::nullopt,
                                          QStringLiteral("zu"))),
              "");
    auto row = session.admin("select role, display_name, agent_id, preferred_language, email, xp_total, tier, is_agent "
                             "from profiles where id = $1",
                             params(newStudent));
    ASSERT_EQ(row.rows(), 1);
    EXPECT_EQ(row.text(0, 0), "student");
    EXPECT_EQ(row.text(0, 1), "Nia");
    EXPECT_EQ(row.text(0, 2), world.agent.userId);
    EXPECT_EQ(row.text(0, 3), "zu");
    EXPECT_EQ(row.text(0, 4), "new.student@example.test");
    EXPECT_EQ(row.text(0, 5), "0");
    EXPECT_EQ(row.text(0, 6), "free");
    EXPECT_FALSE(row.boolean(0, 7));

    // A retry changes nothing and succeeds.
    EXPECT_EQ(serviceError(create, params(newStudent, QStringLiteral("teacher"), QStringLiteral("Other"), std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, QStringLiteral("en"))),
              "");
    // The retry asked for teacher/"Other", but the first call's values remain.
    EXPECT_EQ(count("select role || '/' || display_name from profiles where id = $1", params(newStudent)), "student/Nia");

    // An agent signing up with another agent's code becomes a sub-agent; payout details end the gate.
    const QString subAgent = session.createUser(QStringLiteral("sub.agent@example.test"));
    // "xx" is not kept: the row is expected to show "en" as the language.
    EXPECT_EQ(serviceError(create, params(subAgent, QStringLiteral("agent"), QStringLiteral("Sub"), agentCode,
                                          QStringLiteral("111"), QStringLiteral(""), QStringLiteral(""),
                                          QStringLiteral("xx"))),
              "");
    // The profile is joined to its `agents` row, so `ASSERT_EQ(rows, 1)` also proves that the
    // agent row was created.
    row = session.admin("select p.is_agent, p.preferred_language, a.lead_agent_id, a.onboarding_gate_required, "
                        "a.onboarding_tax_submitted, a.bank_account_number from profiles p join agents a on a.id = p.id "
                        "where p.id = $1",
                        params(subAgent));
    ASSERT_EQ(row.rows(), 1);
    EXPECT_TRUE(row.boolean(0, 0));
    EXPECT_EQ(row.text(0, 1), "en");
    EXPECT_EQ(row.text(0, 2), world.agent.userId);
    EXPECT_TRUE(row.boolean(0, 3));
    EXPECT_TRUE(row.boolean(0, 4));
    EXPECT_EQ(row.text(0, 5), "111");

    // Unknown codes are ignored; admin is never a sign-up role; no account, no profile.
    const QString plain = session.createUser(QStringLiteral("plain@example.test"));
    EXPECT_EQ(serviceError(create, params(plain, QStringLiteral("parent"), QStringLiteral("P"), QStringLiteral("NOPE1234"),
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt)),
              "");
    // An unknown code still succeeds and leaves `agent_id` null.
    EXPECT_EQ(count("select agent_id is null from profiles where id = $1", params(plain)), "t");
    const QString sneaky = session.createUser(QStringLiteral("sneaky@example.test"));
    // Only the existence of a message is checked here, not its text.
    EXPECT_NE(serviceError(create, params(sneaky, QStringLiteral("admin"), QStringLiteral("S"), std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt)),
              "");
    EXPECT_EQ(count("select count(*) from profiles where id = $1", params(sneaky)), "0");
    // This id has no `auth.users` row.
    EXPECT_EQ(serviceError(create, params(QStringLiteral("00000000-0000-0000-0000-000000000001"),
                                          QStringLiteral("student"), QStringLiteral("S"), std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt)),
              "No account for this user.");
}

TEST_F(AccountService, TheProfileEmailFollowsTheAccount)
{
    // The address is given in mixed case, and the profile is expected to hold it lowercased.
    session.admin("select auth.set_email($1, 'Sam.New@Example.test')", params(world.student.userId));
    EXPECT_EQ(count("select email from profiles where id = $1", params(world.student.userId)), "sam.new@example.test");
}

TEST_F(AccountService, CodesResolveCaseInsensitivelyAndByRole)
{
    const QString code = count("select unique_code from profiles where id = $1", params(world.parent.userId));
    // The code is padded with spaces and lowercased. With a null role filter it must still resolve
    // to Pat.
    const auto resolved = session.admin("select id, display_name from private.resolve_code($1, null)",
                                        params(QStringLiteral("  ") + code.toLower() + QStringLiteral(" ")));
    ASSERT_EQ(resolved.rows(), 1);
    EXPECT_EQ(resolved.text(0, 0), world.parent.userId);
    EXPECT_EQ(resolved.text(0, 1), "Pat");
    EXPECT_EQ(serviceError("select * from private.resolve_code($1, 'parent')", params(code)), "");
    // With a role filter, a code of another role gives the role-specific message. An unknown role
    // is refused by name.
    EXPECT_EQ(serviceError("select * from private.resolve_code($1, 'student')", params(code)),
              "No student found with that code.");
    EXPECT_EQ(serviceError("select * from private.resolve_code($1, null)", params(QStringLiteral("ZZZZ0000"))),
              "No one found with that code.");
    EXPECT_EQ(serviceError("select * from private.resolve_code($1, 'admin')", params(code)), "Unknown role: admin");
}

TEST_F(AccountService, ParentsLinkOrCreateStudentsOnlyAndCreatedAccountsCanSignIn)
{
    const QString otherCode = count("select unique_code from profiles where id = $1", params(world.other.userId));
    const QString teacherCode = count("select unique_code from profiles where id = $1", params(world.teacher.userId));
    // Linking by code asks; the link exists once the student accepts.
    const QByteArray link = "select * from private.request_link('parent', $1, $2, null, null)";
    // Tess's code belongs to a teacher, not a student.
    EXPECT_EQ(serviceError(link, params(world.parent.userId, teacherCode)), "No student found with that code.");
    EXPECT_EQ(serviceError(link, params(world.teacher.userId, otherCode)), "Only parent accounts can do this.");
    EXPECT_EQ(serviceError(link, params(world.parent.userId, otherCode)), "");
    // There is still exactly one link: the world's own parent and student. The request for Olive
    // stays a single pending row.
    EXPECT_EQ(serviceError(link, params(world.parent.userId, otherCode)), ""); // asking twice is fine
    EXPECT_EQ(count("select count(*) from parent_child_links where parent_id = $1", params(world.parent.userId)), "1");
    EXPECT_EQ(count("select count(*) from link_requests where requester_id = $1 and member_id = $2",
                    params(world.parent.userId, world.other.userId)),
              "1");

    const QByteArray create = "select private.parent_create_child($1, $2, $3, $4)";
    // Snapshot of the account count, used to prove that the two refused calls below created no
    // account.
    const QString users = count("select count(*) from auth.users");
    // This e-mail is taken, because `createPersona` made it for Sam.
    EXPECT_EQ(serviceError(create, params(world.parent.userId, QStringLiteral("Kid"), QStringLiteral("sam@example.test"),
                                          QStringLiteral("longenough"))),
              "An account with that e-mail already exists.");
    EXPECT_EQ(serviceError(create, params(world.parent.userId, QStringLiteral("Kid"), QStringLiteral("kid@example.test"),
                                          QStringLiteral("short"))),
              "The password must be at least 8 characters.");
    EXPECT_EQ(count("select count(*) from auth.users"), users);
    EXPECT_EQ(serviceError(create, params(world.parent.userId, QStringLiteral(" Kid "), QStringLiteral(" Kid@Example.test "),
                                          QStringLiteral("longenough"))),
              "");
    // The stored hash is passed to `crypt` as its own salt, so the comparison is true only if the
    // password really is "longenough".
    const auto kid = session.admin(
        "select p.role, p.display_name, u.encrypted_password = public.crypt('longenough', u.encrypted_password), "
        "exists (select 1 from parent_child_links l where l.parent_id = $1 and l.child_id = p.id) "
        "from auth.users u join profiles p on p.id = u.id where u.email = 'kid@example.test'",
        params(world.parent.userId));
    ASSERT_EQ(kid.rows(), 1);
    EXPECT_EQ(kid.text(0, 0), "student");
    EXPECT_EQ(kid.text(0, 1), "Kid");
    EXPECT_TRUE(kid.boolean(0, 2));
    EXPECT_TRUE(kid.boolean(0, 3)); // made by the parent: linked at once
}

TEST_F(AccountService, DeletingAChildNeedsTheLinkAndReportsSubscriptionsToCancel)
{
    session.admin("insert into payment_subscriptions (payer_id, kind, tier, stripe_subscription_id) "
                  "values ($1, 'own', 'gold', 'sub_123')",
                  params(world.student.userId));
    const QByteArray remove = "select * from private.delete_child_account($1, $2)";
    EXPECT_EQ(serviceError(remove, params(world.parent.userId, world.other.userId)),
              "You can only delete the accounts of your own children.");
    EXPECT_EQ(serviceError(remove, params(world.teacher.userId, world.student.userId)), "Only parent accounts can do this.");
    EXPECT_EQ(count("select count(*) from auth.users where id = $1", params(world.student.userId)), "1");
    // The call returns the subscription ids to cancel, here the one inserted above, and also
    // removes the account and the subscription row.
    const auto cancelled = session.admin(remove, params(world.parent.userId, world.student.userId));
    ASSERT_EQ(cancelled.rows(), 1);
    EXPECT_EQ(cancelled.text(0, 0), "sub_123");
    EXPECT_EQ(count("select count(*) from auth.users where id = $1", params(world.student.userId)), "0");
    EXPECT_EQ(count("select count(*) from payment_subscriptions"), "0");
}

TEST_F(AccountService, SchoolsCreateTeachersAndStudentsWithinTheirSeats)
{
    const QByteArray create = "select private.school_create_member($1, $2, $3, $4, $5)";
    EXPECT_EQ(serviceError(create, params(world.school.userId, QStringLiteral("teacher"), QStringLiteral("Tom"),
                                          QStringLiteral("tom@example.test"), QStringLiteral("password9"))),
              "");
    // Besides the account, the function records the school membership with the requested role.
    EXPECT_EQ(count("select member_role from school_members m join auth.users u on u.id = m.member_id "
                    "where u.email = 'tom@example.test'"),
              "teacher");
    EXPECT_EQ(serviceError(create, params(world.school.userId, QStringLiteral("parent"), QStringLiteral("Pam"),
                                          QStringLiteral("pam@example.test"), QStringLiteral("password9"))),
              "Schools can create teacher and student accounts only.");
    EXPECT_EQ(serviceError(create, params(world.teacher.userId, QStringLiteral("student"), QStringLiteral("Stu"),
                                          QStringLiteral("stu@example.test"), QStringLiteral("password9"))),
              "Only school accounts can do this.");

    // The last seat goes, then a failure leaves neither an account nor a profile behind.
    session.admin("update schools set seat_limit = 2 where id = $1", params(world.school.userId));
    EXPECT_EQ(serviceError(create, params(world.school.userId, QStringLiteral("student"), QStringLiteral("Stu"),
                                          QStringLiteral("stu@example.test"), QStringLiteral("password9"))),
              "");
    const QString users = count("select count(*) from auth.users");
    EXPECT_EQ(serviceError(create, params(world.school.userId, QStringLiteral("student"), QStringLiteral("Sia"),
                                          QStringLiteral("sia@example.test"), QStringLiteral("password9"))),
              "No seats left. Buy more seats to add students.");
    // The refused call must leave both the account count and Sia's profile unchanged.
    EXPECT_EQ(count("select count(*) from auth.users"), users);
    EXPECT_EQ(count("select count(*) from profiles where display_name = 'Sia'"), "0");
    // A student created by the school is expected to have the platinum tier.
    EXPECT_EQ(count("select tier from profiles where display_name = 'Stu'"), "platinum");
}

TEST_F(AccountService, FirstOpensAreCountedPerDayAndPlace)
{
    const QByteArray record = "select private.record_first_open($1, $2, $3)";
    // Lowercase and uppercase codes count as the same place, giving US/TX=2. Missing values and
    // the unusable country text both count as XX/XX, giving a total of 2. "GP" is not kept under
    // ZA, giving ZA/XX=1. `order by 1` fixes the order of the lines.
    EXPECT_EQ(serviceError(record, params(QStringLiteral("windows"), QStringLiteral("us"), QStringLiteral("tx"))), "");
    EXPECT_EQ(serviceError(record, params(QStringLiteral("windows"), QStringLiteral("US"), QStringLiteral("TX"))), "");
    EXPECT_EQ(serviceError(record, params(QStringLiteral("windows"), std::nullopt, std::nullopt)), "");
    EXPECT_EQ(serviceError(record, params(QStringLiteral("windows"), QStringLiteral("ZA"), QStringLiteral("GP"))), "");
    EXPECT_EQ(serviceError(record, params(QStringLiteral("windows"), QStringLiteral("'; drop"), QStringLiteral("1"))), "");
    const auto rows = session.admin(
        "select country_code || '/' || state_code || '=' || count from download_counts order by 1");
    QStringList lines;
    for (int row = 0; row < rows.rows(); ++row) {
        lines << rows.text(row, 0);
    }
    EXPECT_EQ(lines.join(QLatin1Char(' ')), "US/TX=2 XX/XX=2 ZA/XX=1");
}

TEST_F(AccountService, TaxFormsInquiriesAndSuggestionsCheckTheirSender)
{
    const QByteArray tax = "select private.submit_tax_form($1, $2, $3, $4::bytea)";
    // In C++, `"\\x255044"` is a backslash followed by hex digits, which PostgreSQL reads as
    // `bytea` hex input. The sender is refused before the file is checked.
    EXPECT_EQ(serviceError(tax, params(world.teacher.userId, QStringLiteral("w9.pdf"), QStringLiteral("application/pdf"),
                                       QStringLiteral("\\x255044"))),
              "Only agents can send a tax form.");
    EXPECT_EQ(serviceError(tax, params(world.agent.userId, QStringLiteral("w9.exe"), QStringLiteral("application/x-exe"),
                                       QStringLiteral("\\x255044"))),
              "Send the form as a PDF, PNG or JPEG file.");
    EXPECT_EQ(serviceError(tax, params(world.agent.userId, QStringLiteral("w9.pdf"), QStringLiteral("application/pdf"),
                                       QStringLiteral("\\x255044"))),
              "");
    EXPECT_EQ(count("select count(*) from tax_form_submissions"), "1");

    const QByteArray inquiry = "select private.submit_coaching_inquiry($1, 'free_hour', $2, $3, $4, $5, $6)";
    // A null sender is allowed for a visitor's inquiry. A parent may name their own child but not
    // Olive, and an empty name is refused, so two of the four calls add rows.
    EXPECT_EQ(serviceError(inquiry, params(std::nullopt, QStringLiteral("Visitor"), QStringLiteral("v@example.test"),
                                           std::nullopt, std::nullopt, std::nullopt)),
              "");
    EXPECT_EQ(serviceError(inquiry, params(world.parent.userId, QStringLiteral("Pat"), QStringLiteral("p@example.test"),
                                           QStringLiteral("555"), QStringLiteral("Help"), world.student.userId)),
              "");
    EXPECT_EQ(serviceError(inquiry, params(world.parent.userId, QStringLiteral("Pat"), QStringLiteral("p@example.test"),
                                           std::nullopt, std::nullopt, world.other.userId)),
              "You can only ask for your own children.");
    EXPECT_EQ(serviceError(inquiry, params(std::nullopt, QStringLiteral(""), QStringLiteral("v@example.test"),
                                           std::nullopt, std::nullopt, std::nullopt)),
              "Enter your name.");
    EXPECT_EQ(count("select count(*) from coaching_inquiries"), "2");

    const QByteArray suggest = "select private.submit_suggestion($1, $2)";
    // The text is expected to be stored trimmed. A blank text and a null sender are both refused.
    EXPECT_EQ(serviceError(suggest, params(world.student.userId, QStringLiteral("  More phonics  "))), "");
    EXPECT_EQ(serviceError(suggest, params(world.student.userId, QStringLiteral("   "))), "Write a suggestion first.");
    EXPECT_EQ(serviceError(suggest, params(std::nullopt, QStringLiteral("Hi"))), "Not signed in.");
    // Sam already has the world's suggestion, so the newest row is read.
    EXPECT_EQ(count("select message from suggestions where sender_id = $1 order by created_at desc limit 1",
                    params(world.student.userId)),
              "More phonics");
}

TEST_F(AccountService, RequestRolesCannotCallTheServiceFunctions)
{
    // `probe` runs as the request role (`anon` or `authenticated`) and always rolls back. The
    // admin persona is included because its profile role does not change the database role it runs
    // as.
    for (const Persona &who : {world.anonymous, world.student, world.admin}) {
        const Outcome outcome = session.probe(who, "select * from private.resolve_code('X', null)");
        EXPECT_FALSE(outcome.ok);
        // "42501" is the SQLSTATE the test expects for a refused call. The persona's name is
        // attached to any failure message.
        EXPECT_EQ(outcome.sqlState, "42501") << who.name.toStdString();
    }
}
