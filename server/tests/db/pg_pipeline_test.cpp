/*
 * Tests execPipeline on a pooled connection. Results come back in order. A failure raises DbError
 * and leaves the connection in a failed transaction that a rollback clears. Queries flagged
 * reusable are kept as server-side prepared statements. Both tests use a pool of one connection,
 * so every lease is that same connection and its prepared statements persist from call to call.
 */
#include "db/DbError.h"
#include "db/PgPool.h"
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
    first.push_back(PgQuery{"select $1::int * 2", params(21)});
    first.push_back(PgQuery{"select 'b'", {}});
    // One result per query, in order: 21 * 2 gives "42", then "b".
    const std::vector<PgResult> results = co_await lease->execPipeline(std::move(first));
    QStringList seen{results.at(0).text(0, 0), results.at(1).text(0, 0)};

    std::vector<PgQuery> second;
    second.push_back(PgQuery{"begin", {}});
    second.push_back(PgQuery{"select 1/0", {}});
    second.push_back(PgQuery{"select 'skipped'", {}});
    try {
        // The division after begin raises DbError with 22012, and select 'skipped' never runs. The
        // connection stays in the open, failed transaction.
        co_await lease->execPipeline(std::move(second));
    } catch (const DbError &error) {
        seen.append(error.sqlState);
    }
    seen.append(lease->isIdle() ? QStringLiteral("idle") : QStringLiteral("in transaction"));
    co_await lease->exec("rollback");
    const PgResult after = co_await lease->exec("select 'usable'");
    seen.append(after.text(0, 0));
    co_return seen;
}

} // namespace

TEST(PgPipeline, ReportsResultsInOrderAndRecoversFromAFailure)
{
    TestDatabase database;
    PgPool pool(database.url(), 1);
    EXPECT_EQ(lumivra::runSync(pipelineWithAFailure(pool)),
              (QStringList{"42", "b", "22012", "in transaction", "usable"}));
}

namespace {

// Reusable statements without parameters (no braced lists inside co_await).
template <typename... Sql>
std::vector<PgQuery> pipeline(const Sql &...sql)
{
    std::vector<PgQuery> queries;
    (queries.push_back(PgQuery{QByteArray(sql), PgParams(), true}), ...);
    return queries;
}

QCoro::Task<QStringList> reuseStatements(PgPool &pool)
{
    QStringList seen;
    auto lease = co_await pool.acquire();
    const auto kept = [&lease]() -> QCoro::Task<QString> {
        // Lists the session's prepared statements sorted by text. With none, string_agg returns
        // null, which is shown as "-".
        const PgResult result = co_await lease->exec("select string_agg(statement, ' | ' order by statement)"
                                                    " from pg_prepared_statements");
        co_return result.isNull(0, 0) ? QStringLiteral("-") : result.text(0, 0);
    };
    const auto run = [&lease](std::vector<PgQuery> queries) -> QCoro::Task<QString> {
        try {
            const std::vector<PgResult> results = co_await lease->execPipeline(std::move(queries));
            QStringList texts;
            for (const PgResult &result : results) {
                // A result without rows, such as that of begin, is shown as "ok".
                texts.append(result.rows() > 0 ? result.text(0, 0) : QStringLiteral("ok"));
            }
            co_return texts.join(u',');
        } catch (const DbError &error) {
            co_return error.sqlState;
        }
    };

    // The same text twice in one pipeline is prepared once, and reused after.
    seen.append(co_await run(pipeline("select 'a'", "select 'a'")));
    // After the pair returns "a,a", a lone select 'a' reuses the same statement, so only one is
    // kept.
    seen.append(co_await run(pipeline("select 'a'")));
    seen.append(co_await kept());
    // A statement that cannot be parsed is not kept (one that parses but fails
    // to run is); one after a failure
    // in the same pipeline is skipped and prepared next time instead.
    seen.append(co_await run(pipeline("selec 'broken'")));
    // The broken text fails with syntax error 42601 and is not kept. In this pipeline begin and
    // the division are both prepared, and the division fails with 22012. select 'b' is skipped, so
    // it is prepared on its own next run, which brings the kept statements to four.
    seen.append(co_await run(pipeline("begin", "select 1/0", "select 'b'")));
    co_await lease->exec("rollback");
    seen.append(co_await run(pipeline("select 'b'")));
    seen.append(co_await kept());
    // Prepared statements outlive a rolled-back transaction that made them.
    seen.append(co_await run(pipeline("begin", "select 'c'", "select 1/0")));
    co_await lease->exec("rollback");
    seen.append(co_await run(pipeline("select 'c'")));
    // begin, 'a', 'b', the division and 'c' make 5. 'c' was prepared inside the rolled-back
    // transaction and still counts.
    seen.append(QString::number(lease->preparedCount()));
    // After a schema change the pool has the kept statements dropped.
    pool.forgetPreparedStatements();
    lease = PgLease();
    lease = co_await pool.acquire();
    seen.append(co_await run(pipeline("select 'd'")));
    seen.append(co_await kept());
    co_return seen;
}

} // namespace

TEST(PgPipeline, ReusableStatementsArePreparedOnceAndDroppedAfterASchemaChange)
{
    TestDatabase database;
    PgPool pool(database.url(), 1);
    EXPECT_EQ(lumivra::runSync(reuseStatements(pool)).join(u'/').toStdString(),
              QStringList({"a,a", "a", "select 'a'", "42601", "22012", "b", "begin | select 'a' | select 'b' | select 1/0",
                           "22012", "c", "5", "d", "select 'd'"})
                  .join(u'/')
                  .toStdString());
}
