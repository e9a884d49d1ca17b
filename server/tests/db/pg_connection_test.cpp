#include "db/DbError.h"
#include "db/PgConnection.h"
#include "db/PgPool.h"
#include "CoroSync.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace lumivra::db;
using lumivra::testing::TestDatabase;

namespace {

QCoro::Task<QString> failThenQuery(PgConnection &connection)
{
    QString caught;
    try {
        co_await connection.execScript(QByteArrayLiteral("begin; select 1/0; commit;"));
    } catch (const DbError &error) {
        caught = error.sqlState;
    }
    if (!connection.isIdle()) {
        co_await connection.execScript(QByteArrayLiteral("rollback"));
    }
    const PgResult result = co_await connection.exec(QByteArrayLiteral("select $1::int + 1"), params(41));
    co_return caught + QLatin1Char('/') + result.text(0, 0);
}

QCoro::Task<int> manyQueries(PgPool &pool, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        auto lease = co_await pool.acquire();
        const PgResult result = co_await lease->exec(QByteArrayLiteral("select $1::int"), params(i));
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
        lumivra::runSync(PgConnection::open(QByteArrayLiteral("postgresql://nobody@127.0.0.1:1/none")));
        FAIL() << "expected a DbError";
    } catch (const DbError &error) {
        EXPECT_FALSE(error.message.isEmpty());
    }
}
