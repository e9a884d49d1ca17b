/*
 * Tests PgConnection and PgPool against a throwaway database: error reporting and recovery,
 * parameter passing, a small pool shared by many callers, connection failure, and a pool destroyed
 * under waiting callers. Coroutines are run to completion with runSync. Where a test must stop a
 * caller midway, it spins the Qt event loop itself instead.
 */
#include "db/DbError.h"
#include "db/PgConnection.h"
#include "db/PgPool.h"
#include "CoroSync.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace lumivra::db;
using lumivra::testing::TestDatabase;

namespace {

QCoro::Task<QString> failThenQuery(PgConnection &connection)
{
    QString caught;
    try {
        // The division fails inside the script's transaction. The connection is then left in that
        // failed transaction, not idle, until a rollback clears it.
        co_await connection.execScript(QByteArrayLiteral("begin; select 1/0; commit;"));
    } catch (const DbError &error) {
        caught = error.sqlState;
    }
    if (!connection.isIdle()) {
        co_await connection.execScript(QByteArrayLiteral("rollback"));
    }
    // 41 + 1 gives "42". Combined with SQLSTATE 22012 for division by zero, the result reads
    // "22012/42".
    const PgResult result = co_await connection.exec(QByteArrayLiteral("select $1::int + 1"), params(41));
    co_return caught + QLatin1Char('/') + result.text(0, 0);
}

QCoro::Task<int> manyQueries(PgPool &pool, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // The lease is released at the end of each iteration, so a caller holds a connection for
        // one query at a time.
        auto lease = co_await pool.acquire();
        const PgResult result = co_await lease->exec(QByteArrayLiteral("select $1::int"), params(i));
        // Sums 0 through count - 1; for 50 that is 49 * 50 / 2 = 1225.
        sum += int(result.integer(0, 0));
    }
    co_return sum;
}

} // namespace

TEST(PgConnection, ReportsTheSqlStateAndStaysUsableAfterAFailedScript)
{
    TestDatabase database;
    auto connection = lumivra::runSync(PgConnection::open(database.url()));
    EXPECT_EQ(lumivra::runSync(failThenQuery(*connection)), QStringLiteral("22012/42"));
}

TEST(PgConnection, NullParametersAndTextValuesRoundTrip)
{
    TestDatabase database;
    auto connection = lumivra::runSync(PgConnection::open(database.url()));
    const PgResult result = lumivra::runSync(connection->exec(
        QByteArrayLiteral("select $1::text is null, $2::text"), params(std::nullopt, QStringLiteral("é'; drop"))));
    EXPECT_TRUE(result.boolean(0, 0));
    EXPECT_EQ(result.text(0, 1), QStringLiteral("é'; drop"));
}

TEST(PgPool, ServesManyConcurrentCallersWithFewConnections)
{
    TestDatabase database;
    // Ten callers share three connections, so the pool must serve them in turns. The total is 10 *
    // 1225 = 12250.
    PgPool pool(database.url(), 3);
    std::vector<QCoro::Task<int>> tasks;
    for (int i = 0; i < 10; ++i) {
        tasks.push_back(manyQueries(pool, 50));
    }
    int total = 0;
    for (auto &task : tasks) {
        total += lumivra::runSync(std::move(task));
    }
    EXPECT_EQ(total, 10 * (49 * 50 / 2));
}

TEST(PgConnection, ConnectionFailureIsAReadableError)
{
    try {
        // The connection to port 1 is expected to fail. If open returns instead, the test fails
        // explicitly.
        lumivra::runSync(PgConnection::open(QByteArrayLiteral("postgresql://nobody@127.0.0.1:1/none")));
        FAIL() << "expected a DbError";
    } catch (const DbError &error) {
        EXPECT_FALSE(error.message.isEmpty());
    }
}

namespace {

// A request that is still waiting for the database when its server (and the pool) goes away.
QCoro::Task<void> slowQueryThenMark(PgPool &pool, std::shared_ptr<bool> leased, std::shared_ptr<bool> resumed)
{
    // The flags are shared pointers so the test can still read them after the pool and this
    // coroutine are gone.
    auto lease = co_await pool.acquire();
    *leased = true;
    // pg_sleep(0.2) keeps the statement waiting about 200 ms, long enough for the test to destroy
    // the pool first.
    co_await lease->exec("select pg_sleep(0.2)");
    *resumed = true;
}

void spinEventLoop(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

// A server stopped in the middle of a request: the pool goes while a caller waits for a
// connection being made, or for the answer to a statement.
TEST(PgPool, ACallerStillWaitingWhenThePoolGoesIsNeverResumedIntoIt)
{
    TestDatabase database;
    // With false, the pool goes before the caller has a connection. With true, the test first
    // waits, for up to 10 seconds, until the caller holds one and has sent its statement.
    for (const bool waitUntilLeased : {false, true}) {
        auto leased = std::make_shared<bool>(false);
        auto resumed = std::make_shared<bool>(false);
        {
            PgPool pool(database.url(), 2);
            auto pending = slowQueryThenMark(pool, leased, resumed);
            if (waitUntilLeased) {
                QElapsedTimer clock;
                clock.start();
                while (!*leased && clock.elapsed() < 10000) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                }
                ASSERT_TRUE(*leased);
                spinEventLoop(30); // the statement is sent and waits for its answer
            }
            // pending is declared after pool, so it leaves scope first and the pool follows.
            ASSERT_FALSE(*resumed);
        }
        // The wait runs well past the 0.2 s sleep, so any resume into the destroyed pool would
        // have happened by now.
        spinEventLoop(waitUntilLeased ? 500 : 1500);
        EXPECT_FALSE(*resumed) << (waitUntilLeased ? "waiting for an answer" : "waiting for a connection");
        EXPECT_EQ(*leased, waitUntilLeased);
    }
}
