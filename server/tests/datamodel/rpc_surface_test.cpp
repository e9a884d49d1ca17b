/*
 * Checks the database functions that client request roles may execute against a fixed list. One
 * catalog query, run as admin, returns each function in the public and private schemas that the
 * authenticated role may execute, skipping extension members and trigger functions. Each row also
 * says whether anon may execute it. Rows are judged by their schema, and the public names are then
 * compared as a set.
 */
#include "PersonaSession.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lumivra::testing;

// The remote procedures the client calls, and nothing else of ours, are
// callable through the REST interface (the "public" schema).
TEST(RpcSurface, TheClientsProceduresAndOnlyThoseAreCallableByRequestRoles)
{
    PersonaSession session;
    // The set must match exactly, so a new callable function in public fails the test until it is
    // listed here. A listed function that is dropped, or that authenticated can no longer execute,
    // fails it too. Overloads share one entry because only names are collected.
    const QSet<QString> expected{
        "award_lesson_completion_xp", "award_assessment_completion_xp", "switch_test_account_role",
        "my_conversations", "my_contacts", "start_or_get_conversation", "create_group_conversation",
        "mark_conversation_read", "child_conversations", "child_conversation_messages", "agent_leaderboard",
        "update_own_agent_bank_details", "update_own_agent_code", "become_agent_same_account",
        "admin_role_counts", "admin_school_list", "admin_teacher_list", "admin_agent_ledger", "admin_agent_referrals",
        "admin_set_agent_flags",
        "admin_coaching_purchases", "admin_tier_counts", "admin_app_download_total", "admin_download_counts",
        "admin_download_counts_by_country", "admin_download_counts_by_us_state", "admin_math_game_counts",
        "admin_download_counts_game", "admin_download_counts_by_country_game", "admin_download_counts_by_us_state_game",
        "admin_finance_game_counts", "admin_download_counts_finance", "admin_download_counts_by_country_finance",
        "admin_download_counts_by_us_state_finance",
        // link requests and the names of a chat's members
        "my_link_requests", "my_sent_link_requests", "answer_link_request", "cancel_link_request",
        "conversation_member_names"};
    // Callable functions (not of an extension, not triggers) in "public" and "private" that a request role
    // may execute.
    const auto callable = session.admin(
        "select n.nspname, p.proname, has_function_privilege('anon', p.oid, 'execute') "
        "from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
        "where n.nspname in ('public', 'private') "
        "and not exists (select 1 from pg_depend d where d.objid = p.oid and d.deptype = 'e') "
        "and p.prorettype not in ('trigger'::regtype, 'event_trigger'::regtype) "
        "and has_function_privilege('authenticated', p.oid, 'execute')");
    // Holds public names only; private rows are checked one at a time and never enter the final
    // comparison.
    QSet<QString> publicNames;
    for (int row = 0; row < callable.rows(); ++row) {
        const QString schema = callable.text(row, 0);
        const QString name = callable.text(row, 1);
        if (schema == QLatin1String("public")) {
            publicNames.insert(name);
            // Among public functions only the award_ ones may also be run by anon; any other must
            // be closed to it, and the failing name is printed.
            const bool anonymousAllowed = name.startsWith(QLatin1String("award_"));
            EXPECT_EQ(callable.boolean(row, 2), anonymousAllowed) << name.toStdString();
        } else {
            // Row-level helpers only: they answer about the caller alone.
            EXPECT_TRUE(name.endsWith(QLatin1String("_ids")) || name == QLatin1String("caller_role")
                        || name == QLatin1String("is_admin") || name == QLatin1String("homework_has_student")
                        || name == QLatin1String("may_write_direct"))
                << name.toStdString();
            // No private helper may be executable by anon, even one whose name is allowed above.
            EXPECT_FALSE(callable.boolean(row, 2)) << name.toStdString();
        }
    }
    EXPECT_EQ(publicNames, expected);
}
