/*
 * Checks that a PgTransaction runs with the role, read-only flag, auth.uid() claims and statement
 * timeout its options ask for, and that none of them outlive it. The one-connection pool is
 * migrated first. Each case then opens a transaction, reads all four values in one probe and
 * commits, in turn on that same connection, so a setting left over from one case would show in the
 * next case's probe.
 */
#include "db/Migrator.h"
#include "db/PgPool.h"
#include "db/PgTransaction.h"
#include "CoroSync.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lumivra::db;
using lumivra::testing::TestDatabase;

namespace {

QCoro::Task<void> migrate(PgPool &pool)
{
    auto lease = co_await pool.acquire();
    co_await applyMigrations(*lease);
}

// Who the transaction runs as: role, read-only, auth.uid(), statement timeout.
QCoro::Task<QString> seenInside(PgPool &pool, TransactionOptions options)
{
    auto transaction = co_await PgTransaction::begin(pool, std::move(options));
    const PgResult result = co_await transaction.exec(
        "select current_user || ',' || current_setting('transaction_read_only') || ','"
        " || coalesce(auth.uid()::text, '-') || ',' || current_setting('statement_timeout')");
    // The probe is a single comma-joined text cell, so one comparison checks all four settings.
    const QString seen = result.text(0, 0);
    // Committing ends the transaction before the connection goes back to the pool for the next
    // case.
    co_await transaction.commit();
    co_return seen;
}

} // namespace

TEST(PgTransaction, OpensWithTheAskedRoleClaimsAndTimeoutForItsOwnLifeOnly)
{
    TestDatabase database;
    PgPool pool(database.url(), 1); // one connection: every case reuses it
    lumivra::runSync(migrate(pool));
    const QString user = QStringLiteral("22222222-2222-2222-2222-222222222222");
    // Postgres prints statement_timeout in the largest unit that divides it evenly: 1500 ms stays
    // "1500ms" and 2000 ms becomes "2s".
    const struct {
        const char *name;
        TransactionOptions options;
        QString expected;
    } cases[] = {
        {"login role, nothing set", {}, QStringLiteral("postgres,off,-,0")},
        {"service role with claims and a timeout",
         {QStringLiteral("service_role"), QJsonObject{{QStringLiteral("sub"), user}}, false, 1500},
         QStringLiteral("service_role,off,") + user + QStringLiteral(",1500ms")},
        {"anonymous, read only", {QStringLiteral("anon"), {}, true, 0}, QStringLiteral("anon,on,-,0")},
        {"authenticated, everything set",
         {QStringLiteral("authenticated"), QJsonObject{{QStringLiteral("sub"), user}}, false, 2000},
         QStringLiteral("authenticated,off,") + user + QStringLiteral(",2s")},
        {"the connection is itself again", {}, QStringLiteral("postgres,off,-,0")},
    };
    // The last case asks for nothing, after two cases that set a role and a timeout. Getting
    // "postgres,off,-,0" there shows those settings were local to their transactions.
    for (const auto &c : cases) {
        EXPECT_EQ(lumivra::runSync(seenInside(pool, c.options)), c.expected) << c.name;
    }
    // Options with only a role set, and that role is the login role itself, are rejected with
    // std::invalid_argument rather than a database error.
    TransactionOptions unknown;
    unknown.role = QStringLiteral("postgres");
    EXPECT_THROW(lumivra::runSync(seenInside(pool, unknown)), std::invalid_argument);
}
