/*
 * Exercises two things on a single pooled connection: pipelined queries sent through a lease, and
 * RequestTransaction::run. The pipeline test checks that results come back in submission order. It
 * also checks that a failure partway through reports its SQLSTATE and leaves the connection inside
 * the transaction the pipeline opened, until the caller rolls it back. The request tests check the
 * role, the read-only flag and the claims seen inside a run. They also check that a failed run
 * hands the connection back with the login role, and that roles outside the accepted set raise
 * DbError.
 */
#include "db/DbError.h"
#include "db/Migrator.h"
#include "db/PgPool.h"
#include "db/RequestTransaction.h"
#include "CoroSync.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace lumivra::db;
using lumivra::testing::TestDatabase;

namespace {

QCoro::Task<QStringList> pipelineWithAFailure(PgPool &pool)
{
    auto lease = co_await pool.acquire();
    std::vector<PgQuery> first;
    // params(21) binds $1, so the first result reads "42".
    first.push_back(PgQuery{"select $1::int * 2", params(21)});
    first.push_back(PgQuery{"select 'b'", {}});
    const std::vector<PgResult> results = co_await lease->execPipeline(std::move(first));
    QStringList seen{results.at(0).text(0, 0), results.at(1).text(0, 0)};

    std::vector<PgQuery> second;
    // The pipeline opens a transaction and then divides by zero (SQLSTATE 22012), so the third
    // query is never run and the connection stays inside the now-aborted transaction.
    second.push_back(PgQuery{"begin", {}});
    second.push_back(PgQuery{"select 1/0", {}});
    second.push_back(PgQuery{"select 'skipped'", {}});
    try {
        co_await lease->execPipeline(std::move(second));
    } catch (const DbError &error) {
        seen.append(error.sqlState);
    }
    // The state is recorded before the rollback; the test expects "in transaction" here.
    seen.append(lease->isIdle() ? QStringLiteral("idle") : QStringLiteral("in transaction"));
    // Postgres rejects every command in an aborted transaction until it ends, so without this
    // rollback the next select would fail.
    co_await lease->exec("rollback");
    const PgResult after = co_await lease->exec("select 'usable'");
    seen.append(after.text(0, 0));
    co_return seen;
}

QCoro::Task<QString> runAs(PgPool &pool, RequestSettings settings, bool commit)
{
    // With commit false, run hands back the transaction still open together with the statement's
    // result, and the caller must end it; runAs commits it below.
    auto outcome = co_await RequestTransaction::run(
        pool, settings,
        "select current_user || ',' || current_setting('transaction_read_only') || ',' || coalesce(auth.uid()::text, '-')",
        {}, commit);
    if (!commit) {
        co_await outcome.transaction.commit();
    }
    co_return outcome.result.text(0, 0);
}

QCoro::Task<QString> failingRun(PgPool &pool)
{
    // The third field is the read-only flag, as the anon case's "on" shows; here it is off.
    RequestSettings settings{QStringLiteral("authenticated"), "{}", false, 1000};
    QString state;
    try {
        co_await RequestTransaction::run(pool, settings, "select 1/0", {}, true);
    } catch (const DbError &error) {
        state = error.sqlState;
    }
    // The pool holds one connection, so this is the connection the failed run used, and
    // current_user being postgres shows its role was reset.
    auto lease = co_await pool.acquire(); // the same connection, returned clean
    const PgResult result = co_await lease->exec("select current_user");
    co_return state + '/' + result.text(0, 0);
}

QCoro::Task<void> migrate(PgPool &pool)
{
    auto lease = co_await pool.acquire();
    co_await applyMigrations(*lease);
}

} // namespace

TEST(RequestTransaction, PipelinesReportResultsInOrderAndRecoverFromAFailure)
{
    TestDatabase database;
    PgPool pool(database.url(), 1);
    EXPECT_EQ(lumivra::runSync(pipelineWithAFailure(pool)),
              (QStringList{"42", "b", "22012", "in transaction", "usable"}));
}

TEST(RequestTransaction, RunsAsTheRequestRoleWithClaimsAndOnlyThoseRoles)
{
    TestDatabase database;
    PgPool pool(database.url(), 1);
    lumivra::runSync(migrate(pool));
    const QByteArray claims = R"({"sub":"11111111-1111-1111-1111-111111111111","role":"authenticated"})";
    // The anon run commits inside run itself.
    EXPECT_EQ(lumivra::runSync(runAs(pool, RequestSettings{QStringLiteral("anon"), "{}", true, 1000}, true)),
              QStringLiteral("anon,on,-"));
    // The authenticated run leaves the commit to runAs.
    EXPECT_EQ(lumivra::runSync(runAs(pool, RequestSettings{QStringLiteral("authenticated"), claims, false, 1000}, false)),
              QStringLiteral("authenticated,off,11111111-1111-1111-1111-111111111111"));
    // Settings are local to the transaction: the pooled connection is itself again.
    EXPECT_EQ(lumivra::runSync(failingRun(pool)), QStringLiteral("22012/postgres"));
    // An injection-shaped name and the empty string are refused like the login roles, and each
    // refusal is a DbError.
    for (const char *role : {"postgres", "authenticator", "anon; drop table x", ""}) {
        EXPECT_THROW(lumivra::runSync(runAs(pool, RequestSettings{QString::fromLatin1(role), "{}", true, 1000}, true)),
                     DbError)
            << role;
    }
}
