/*
 * Runs the agent and admin database procedures as each persona and checks both their refusal
 * messages and the rows they leave behind. Every test gets a fresh PersonaSession and a
 * ClassroomWorld built on top of it. session.as(persona, sql, params) returns an Outcome carrying
 * ok, message and result rows. session.admin and adminScalar set up extra rows and read state back
 * outside any persona, so each test arranges data, calls a procedure as someone, then inspects the
 * tables.
 */
#include "ClassroomWorld.h"
#include "PersonaSession.h"

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::db::params;

namespace {

// Fixture shared by every test below; world is declared after session because C++ initializes
// members in declaration order and world is built from session.
class AgentAndAdminProcedures : public ::testing::Test {
protected:
    PersonaSession session;
    ClassroomWorld world{session};
};

} // namespace

// Saving bank details as the agent stores a trimmed account number, sets the onboarding flag and
// leaves the admin-controlled tax flag alone. A persona without an agents row is refused with a
// message.
TEST_F(AgentAndAdminProcedures, PayoutDetailsEndTheOnboardingGateAndNeedAnAgent)
{
    const QByteArray save = "select update_own_agent_bank_details($1, $2, $3, $4)";
    // The padded " 123 " checks that the number is trimmed before storing; the last argument,
    // true, is expected back as is_us_citizen.
    const Outcome saved = session.as(world.agent, save,
                                     params(QStringLiteral(" 123 "), QStringLiteral("ACH 9"), QStringLiteral("T-1"), true));
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    const auto row = session.admin("select bank_account_number, is_us_citizen, onboarding_tax_submitted, tax_submitted "
                                   "from agents where id = $1",
                                   params(world.agent.userId));
    EXPECT_EQ(row.text(0, 0), "123");
    EXPECT_TRUE(row.boolean(0, 1));
    // onboarding_tax_submitted turns true on saving, which is what ends the onboarding gate.
    // tax_submitted stays false: the admin test sets it through admin_set_agent_flags.
    EXPECT_TRUE(row.boolean(0, 2));
    EXPECT_FALSE(row.boolean(0, 3));

    // The teacher has no agents row, so the call fails before any argument matters; the fourth
    // value is an empty optional here.
    const Outcome notAgent = session.as(world.teacher, save, params(QStringLiteral("1"), QStringLiteral("2"),
                                                                    QStringLiteral("3"), std::nullopt));
    EXPECT_FALSE(notAgent.ok);
    EXPECT_EQ(notAgent.message, "This account has no agent record.");
}

// Changing an agent code needs both a platinum entitlement and an agents row, and the new code
// must pass format, length and uniqueness checks.
TEST_F(AgentAndAdminProcedures, OnlyPlatinumAgentsChangeTheirCodeToAFreeValidOne)
{
    const QByteArray change = "select update_own_agent_code($1)";
    // Refused before any entitlement exists, so the tier check runs ahead of the code checks.
    const Outcome notPlatinum = session.as(world.agent, change, params(QStringLiteral("GILCODE")));
    EXPECT_EQ(notPlatinum.message, "Only Platinum agents can change their code.");
    session.admin("insert into entitlements (user_id, source, tier) values ($1, 'subscription', 'platinum')",
                  params(world.agent.userId));
    // Another profile's existing code, used to provoke the taken-code refusal.
    const QString takenCode = session.adminScalar("select unique_code from profiles where id = $1",
                                                  params(world.student.userId));
    struct Attempt {
        QString code;
        // Outcome.message is expected to be empty for a call that succeeds, so "" marks an
        // accepted attempt.
        const char *message; // empty when accepted
    };
    // Order matters: every refusal runs against the agent's original code, and the one accepted
    // value comes last. A hyphen or an empty string fails the character check. "AB1" has 3
    // characters, below the 4 to 20 range. The student's code lower-cased still collides, so the
    // taken check ignores case. " gil2026 " is trimmed and stored upper-cased as GIL2026.
    const Attempt attempts[] = {
        {QStringLiteral("GIL-42"), "Use letters and numbers only."},
        {QStringLiteral(""), "Use letters and numbers only."},
        {QStringLiteral("AB1"), "Use 4 to 20 letters and numbers."},
        {takenCode.toLower(), "That code is already taken."},
        {QStringLiteral("TESTRUN"), "That code is already taken."},
        {QStringLiteral(" gil2026 "), ""},
    };
    for (const Attempt &attempt : attempts) {
        const Outcome outcome = session.as(world.agent, change, params(attempt.code));
        EXPECT_EQ(outcome.message, attempt.message) << attempt.code.toStdString();
    }
    EXPECT_EQ(session.adminScalar("select unique_code from profiles where id = $1", params(world.agent.userId)), "GIL2026");
    // A platinum teacher without an agent record cannot.
    session.admin("insert into entitlements (user_id, source, tier) values ($1, 'subscription', 'platinum')",
                  params(world.teacher.userId));
    // Same platinum tier, but without an agents row the teacher is still refused.
    EXPECT_FALSE(session.as(world.teacher, change, params(QStringLiteral("TESS2026"))).ok);
}

// become_agent_same_account turns a teacher or parent into an agent on the same account, is
// harmless when repeated, and refuses other roles.
TEST_F(AgentAndAdminProcedures, TeachersAndParentsBecomeAgentsOthersAreRefused)
{
    for (const Persona &who : {world.teacher, world.parent}) {
        const Outcome outcome = session.as(who, "select become_agent_same_account()");
        ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
        const auto row = session.admin("select p.is_agent, a.onboarding_gate_required from profiles p "
                                       "join agents a on a.id = p.id where p.id = $1",
                                       params(who.userId));
        // The inner join returns a row only if an agents row was created alongside the is_agent
        // flag.
        ASSERT_EQ(row.rows(), 1);
        EXPECT_TRUE(row.boolean(0, 0));
        EXPECT_FALSE(row.boolean(0, 1));
    }
    EXPECT_TRUE(session.as(world.teacher, "select become_agent_same_account()").ok); // repeat is harmless
    for (const Persona &who : {world.student, world.school, world.anonymous}) {
        EXPECT_FALSE(session.as(who, "select become_agent_same_account()").ok) << who.name.toStdString();
    }
}

// Ranks count only current-month, non-bonus ledger rows and share ranks on ties. Amy has 2 this
// month, plus one row from last month and one bonus row, both ignored. Zed has 2, and Gil has 1
// from the world's own rows. The ties share rank 1 and Gil gets rank 3, not 2.
TEST_F(AgentAndAdminProcedures, LeaderboardRanksThisMonthsSalesWithSharedRanks)
{
    const QString second = session.createPersona(QStringLiteral("Zed"), QStringLiteral("agent")).userId;
    const QString third = session.createPersona(QStringLiteral("Amy"), QStringLiteral("agent")).userId;
    session.admin("insert into agents (id) values ($1), ($2)", params(second, third));
    // period_month is the first day of the current month minus $3 months, so 0 means this month
    // and 1 means last month. Each row is worth 1, and $4 marks a sub-agent bonus.
    const QByteArray sale = "insert into commission_ledger (agent_id, subscriber_id, period_month, commission_amount, "
                            "is_sub_agent_bonus) values ($1, $2, date_trunc('month', now())::date - $3::int * interval "
                            "'1 month', 1, $4)";
    session.admin(sale, params(second, world.student.userId, 0, false));
    session.admin(sale, params(second, world.other.userId, 0, false));
    session.admin(sale, params(third, world.student.userId, 0, false));
    session.admin(sale, params(third, world.other.userId, 0, false));
    session.admin(sale, params(third, world.teacher.userId, 1, false)); // last month
    session.admin(sale, params(third, world.teacher.userId, 0, true));  // a bonus is not a sale
    const Outcome board = session.as(world.agent, "select display_name, sales_count, rank from agent_leaderboard()");
    ASSERT_TRUE(board.ok) << board.message.toStdString();
    QStringList lines;
    for (int row = 0; row < board.rows(); ++row) {
        lines << QStringLiteral("%1:%2:%3").arg(board.result.text(row, 0), board.result.text(row, 1), board.result.text(row, 2));
    }
    // Amy comes before Zed even though Zed was created first, so the expected order pins ties to
    // display name.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), "Amy:2:1 Zed:2:1 Gil:1:3");
    EXPECT_FALSE(session.as(world.anonymous, "select * from agent_leaderboard()").ok);
}

// Role switching needs both can_switch_roles and is_test_account set. Role names match
// case-sensitively, and admin is never a reachable target.
TEST_F(AgentAndAdminProcedures, TestAccountsSwitchRolesButNeverToAdmin)
{
    const QByteArray switchRole = "select switch_test_account_role($1)";
    EXPECT_EQ(session.as(world.teacher, switchRole, params(QStringLiteral("parent"))).message,
              "This account cannot switch roles.");
    session.admin("update profiles set can_switch_roles = true, is_test_account = true where id = $1",
                  params(world.teacher.userId));
    EXPECT_TRUE(session.as(world.teacher, switchRole, params(QStringLiteral("parent"))).ok);
    EXPECT_EQ(session.adminScalar("select role from profiles where id = $1", params(world.teacher.userId)), "parent");
    // "Teacher" with a capital letter is unknown, so the role text is compared exactly.
    EXPECT_EQ(session.as(world.teacher, switchRole, params(QStringLiteral("Teacher"))).message, "Unknown role: Teacher");
    EXPECT_EQ(session.as(world.teacher, switchRole, params(QStringLiteral("admin"))).message,
              "Test accounts cannot switch to the admin role.");
}

// Every admin_ procedure in the list must succeed for the admin persona and fail for every other
// persona.
TEST_F(AgentAndAdminProcedures, EveryAdminProcedureRefusesEveryoneButAdmins)
{
    // {agent} is a placeholder that world.fill replaces per persona before the call runs.
    const char *const calls[] = {
        "select * from admin_role_counts()",
        "select * from admin_school_list()",
        "select * from admin_teacher_list()",
        "select * from admin_agent_ledger()",
        "select * from admin_agent_referrals()",
        "select admin_set_agent_flags({agent}, true, false)",
        "select * from admin_coaching_purchases()",
        "select * from admin_tier_counts()",
        "select admin_app_download_total()",
        "select * from admin_download_counts('2026-01-01', '2026-12-31')",
        "select * from admin_download_counts_by_country('2026-01-01', '2026-12-31')",
        "select * from admin_download_counts_by_us_state('2026-01-01', '2026-12-31')",
        "select * from admin_math_game_counts()",
        "select * from admin_download_counts_game('2026-01-01', '2026-12-31')",
        "select * from admin_download_counts_by_country_game('2026-01-01', '2026-12-31')",
        "select * from admin_download_counts_by_us_state_game('2026-01-01', '2026-12-31')",
        "select * from admin_finance_game_counts()",
        "select * from admin_download_counts_finance('2026-01-01', '2026-12-31')",
        "select * from admin_download_counts_by_country_finance('2026-01-01', '2026-12-31')",
        "select * from admin_download_counts_by_us_state_finance('2026-01-01', '2026-12-31')",
    };
    // Counts every public function whose name starts with admin_; the escaped underscore stops
    // LIKE treating it as a wildcard. A new admin_ function, or an overload, changes this count
    // until the function is added to calls, so none can skip the refusal check.
    EXPECT_EQ(session.adminScalar("select count(*) from pg_proc where pronamespace = 'public'::regnamespace "
                                  "and proname like 'admin\\_%'"),
              QString::number(std::size(calls)));
    for (const char *call : calls) {
        for (const Persona &who : world.personas()) {
            const Outcome outcome = session.probe(who, world.fill(call, who));
            // ok must equal "this persona is the admin", so a refusal for the admin or a success
            // for anyone else fails the test.
            EXPECT_EQ(outcome.ok, who.userId == world.admin.userId) << call << " as " << who.name.toStdString() << ": "
                                                                     << outcome.message.toStdString();
        }
    }
}

// Admin figures sum and filter the rows inserted here plus the world's own rows.
TEST_F(AgentAndAdminProcedures, AdminFiguresCountWhatIsThere)
{
    // App downloads total 2+3+1+4 = 10, and the math_game row of 7 is kept out of that total. In
    // March the 1st has 2+3 = 5 and the 2nd has 1, while the April row of 4 falls outside a March
    // range.
    session.admin("insert into download_counts (product, day, platform, country_code, state_code, count) values "
                  "('app', '2026-03-01', 'windows', 'US', 'TX', 2), ('app', '2026-03-01', 'windows', 'ZA', 'XX', 3), "
                  "('app', '2026-03-02', 'windows', 'US', 'CA', 1), ('app', '2026-04-01', 'windows', 'XX', 'XX', 4), "
                  "('math_game', '2026-03-01', '', 'US', 'TX', 7)");
    session.admin("insert into game_players (product, player_id, plan) values ('math_game', 'a', 'platinum'), "
                  "('math_game', 'b', 'free'), ('finance_game', 'c', 'yearly')");
    // Flattens a result into "cell:cell row row" text so each figure compares against one string.
    // EXPECT rather than ASSERT lets a failing call still return its rows for the comparison
    // message.
    const auto rows = [&](const QByteArray &sql) {
        const Outcome outcome = session.as(world.admin, sql);
        EXPECT_TRUE(outcome.ok) << sql.toStdString() << ": " << outcome.message.toStdString();
        QStringList lines;
        for (int row = 0; row < outcome.rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < outcome.result.columns(); ++column) {
                cells << outcome.result.text(row, column);
            }
            lines << cells.join(QLatin1Char(':'));
        }
        return lines.join(QLatin1Char(' '));
    };
    EXPECT_EQ(rows("select admin_app_download_total()"), "10");
    EXPECT_EQ(rows("select * from admin_download_counts('2026-03-01', '2026-03-31')"), "2026-03-01:5 2026-03-02:1");
    EXPECT_EQ(rows("select * from admin_download_counts_by_country('2026-03-01', '2026-03-01')"),
              "2026-03-01:US:2 2026-03-01:ZA:3");
    // Over 1 March to 30 April only TX and CA appear: the rows whose state is XX drop out,
    // including the ZA and the April row.
    EXPECT_EQ(rows("select * from admin_download_counts_by_us_state('2026-03-01', '2026-04-30')"),
              "2026-03-01:TX:2 2026-03-02:CA:1");
    EXPECT_EQ(rows("select * from admin_math_game_counts()"), "0:1:1:7");
    EXPECT_EQ(rows("select * from admin_finance_game_counts()"), "0:1:0:0");
    // Roles come out in a fixed order that is not alphabetical, and tiers list zero counts too, so
    // both procedures enumerate a full set rather than only what exists.
    EXPECT_EQ(rows("select role, count from admin_role_counts()"),
              "student:2 teacher:1 parent:1 agent:1 school:1 admin:1");
    EXPECT_EQ(rows("select tier, count from admin_tier_counts()"), "free:5 bronze:0 silver:1 gold:0 platinum:1");
    EXPECT_EQ(rows("select display_name, seat_limit, seats_used from admin_school_list()"), "Sunrise:5:1");
    // Linking the teacher to Gil as agent is what fills agent_name here and the referral list at
    // the end.
    session.admin("update profiles set agent_id = $1 where id = $2", params(world.agent.userId, world.teacher.userId));
    EXPECT_EQ(rows("select display_name, email, tier, agent_name from admin_teacher_list()"),
              "Tess:tess@example.test:free:Gil");
    session.admin("insert into coaching_purchases (package, amount, buyer_email, buyer_id, child_id) "
                  "values ('course_8hr', 180, 'pat@example.test', $1, $2)",
                  params(world.parent.userId, world.student.userId));
    EXPECT_EQ(rows("select package, amount, buyer_email, buyer_display_name, child_name from admin_coaching_purchases()"),
              "course_8hr:180.00:pat@example.test:Pat:Sam");
    EXPECT_EQ(rows("select display_name, total_commission, school_student_count from admin_agent_ledger()"),
              "Gil:1.30:0");
    // Setting both flags true shows up as "t:t", the text form of two booleans.
    ASSERT_TRUE(session.as(world.admin, "select admin_set_agent_flags($1, true, true)", params(world.agent.userId)).ok);
    EXPECT_EQ(rows("select tax_submitted, quickbooks_added from admin_agent_ledger()"), "t:t");
    // Admins read every profile directly, and e-mails through their procedures (the referral list).
    EXPECT_EQ(rows("select count(*) from profiles"), "7");
    EXPECT_EQ(rows("select display_name, email, role from admin_agent_referrals()"), "Tess:tess@example.test:teacher");
}
