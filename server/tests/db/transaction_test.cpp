/*
 * Tests Transaction, which opens a transaction on a pooled connection under an accepted role,
 * claims and statement timeout. It checks what a statement sees inside the transaction, and that
 * the opening statements ride in the same round trip as the first real statement. It also checks
 * that other roles are refused before anything is sent, and that failure, an explicit rollback, a
 * dropped object or a killed connection all leave no writes. Finally it checks that a timed-out
 * statement ends only its own transaction. The fixture migrates a one-connection pool and creates
 * tx_probe through the TestDatabase handle, which notes() also reads, so results are checked
 * outside the pool.
 */
#include "db/DbError.h"
#include "db/Migrator.h"
#include "db/PgPool.h"
#include "db/Transaction.h"
#include "CoroSync.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace lumivra::db;
using lumivra::runSync;
using lumivra::testing::TestDatabase;

namespace {

const QString kUser = QStringLiteral("11111111-1111-1111-1111-111111111111");
// The sub claim is kUser, so auth.uid() reads as kUser inside a transaction given these claims.
const QByteArray kUserClaims = R"({"sub":"11111111-1111-1111-1111-111111111111","role":"authenticated"})";

// Who a statement runs as: role, read-only, auth.uid(), auth.role(), statement timeout.
const QByteArray kWhoAmI = "select current_user || ',' || current_setting('transaction_read_only') || ','"
                           " || coalesce(auth.uid()::text, '-') || ',' || auth.role() || ','"
                           " || current_setting('statement_timeout')";

QCoro::Task<void> migrate(PgPool &pool)
{
    auto lease = co_await pool.acquire();
    co_await applyMigrations(*lease);
}

// Round trips the pool's only connection has made so far.
QCoro::Task<quint64> roundTrips(PgPool &pool)
{
    auto lease = co_await pool.acquire();
    co_return lease->roundTrips();
}

QCoro::Task<QString> seenInside(PgPool &pool, TransactionSettings settings)
{
    // run executes the one statement inside a fresh transaction and yields its result; only the
    // first cell is read.
    co_return (co_await Transaction::run(pool, std::move(settings), kWhoAmI)).text(0, 0);
}

QCoro::Task<QString> outsideAnyTransaction(PgPool &pool)
{
    // Runs on the bare lease with no transaction; "postgres,0,-" means no role, timeout or claims
    // remain from an earlier transaction.
    auto lease = co_await pool.acquire();
    const PgResult result = co_await lease->exec("select current_user || ',' || current_setting('statement_timeout')"
                                                 " || ',' || coalesce(auth.uid()::text, '-')");
    co_return result.text(0, 0);
}

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runSync(migrate(pool));
        // anon gets no grant on tx_probe, which the refused-insert case relies on for its 42501.
        database.exec("create table public.tx_probe(note text);"
                      "grant select, insert on public.tx_probe to authenticated, service_role;");
    }

    // The notes are sorted, so inserts made in any order read as "a,b,c", and coalesce turns an
    // empty table into an empty string.
    QString notes() const { return database.scalar("select coalesce(string_agg(note, ',' order by note), '') from public.tx_probe"); }

    TestDatabase database;
    // Members are built in declaration order, so database exists before the pool reads its url.
    PgPool pool{database.url(), 1}; // one connection: every case reuses it
};

} // namespace

TEST_F(TransactionTest, RunsAsTheCallerOrTheServiceWithItsClaimsAndTimeoutForItsOwnLifeOnly)
{
    // Read-only with a 1000 ms timeout, which Postgres prints as "1s".
    TransactionSettings anon{QStringLiteral("anon"), R"({"role":"anon"})", true, 1000};
    TransactionSettings user{QStringLiteral("authenticated"), kUserClaims, false, 2000};
    // The service with a caller's claims runs as service_role but sees the caller's uid and role.
    // Without claims, the service case below shows the default 15 s timeout.
    TransactionSettings serviceForUser = TransactionSettings::service(kUserClaims);
    serviceForUser.statementTimeoutMs = 1500;
    const struct {
        const char *name;
        TransactionSettings settings;
        QString expected;
    } cases[] = {
        {"anonymous caller, read only", anon, QStringLiteral("anon,on,-,anon,1s")},
        {"signed-in caller", user, QStringLiteral("authenticated,off,") + kUser + QStringLiteral(",authenticated,2s")},
        {"the service on its own", TransactionSettings::service(), QStringLiteral("service_role,off,-,service_role,15s")},
        {"the service acting for a caller", serviceForUser,
         QStringLiteral("service_role,off,") + kUser + QStringLiteral(",authenticated,1500ms")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(runSync(seenInside(pool, c.settings)), c.expected) << c.name;
        // After every case the bare connection must show the login role, no timeout and no uid.
        EXPECT_EQ(runSync(outsideAnyTransaction(pool)), QStringLiteral("postgres,0,-")) << c.name;
    }
}

TEST_F(TransactionTest, OpensInTheRoundTripOfItsFirstStatement)
{
    // countTrips returns how many round trips the body added to the single connection.
    const auto countTrips = [this](std::function<QCoro::Task<void>()> body) {
        const quint64 before = runSync(roundTrips(pool));
        runSync(body());
        return runSync(roundTrips(pool)) - before;
    };
    // Begin, role, claims, timeout, the statement and the commit: one round trip.
    EXPECT_EQ(countTrips([this]() -> QCoro::Task<void> {
                  // The insert commits as service_role, so 'a' is kept.
                  co_await Transaction::run(pool, TransactionSettings::service(), "insert into public.tx_probe values ('a')");
              }),
              1u);
    // The opening rides with the first statement; the commit is one more.
    EXPECT_EQ(countTrips([this]() -> QCoro::Task<void> {
                  // Only role and claims are given; the other fields keep their defaults, and the
                  // inserts succeed, so the transaction is not read-only. That gives 1 trip
                  // (opening plus 'b'), 1 for 'c' and 1 for the commit: 3.
                  TransactionSettings settings{QStringLiteral("authenticated"), kUserClaims};
                  auto tx = co_await Transaction::begin(pool, settings);
                  co_await tx.exec("insert into public.tx_probe values ('b')");
                  co_await tx.exec("insert into public.tx_probe values ('c')");
                  co_await tx.commit();
              }),
              3u);
    // Nothing asked, nothing sent.
    EXPECT_EQ(countTrips([this]() -> QCoro::Task<void> {
                  // A transaction that runs no statement sends nothing, including at commit.
                  auto tx = co_await Transaction::begin(pool, TransactionSettings::service());
                  co_await tx.commit();
              }),
              0u);
    EXPECT_EQ(notes(), QStringLiteral("a,b,c"));
}

TEST_F(TransactionTest, RefusesEveryOtherRoleBeforeTouchingTheDatabase)
{
    const quint64 before = runSync(roundTrips(pool));
    // pg_read_all_data, an injection-shaped name and the empty string are refused alongside the
    // login roles.
    for (const char *role : {"postgres", "authenticator", "pg_read_all_data", "anon; drop table x", ""}) {
        TransactionSettings settings{QString::fromLatin1(role), "{}"};
        try {
            runSync(Transaction::run(pool, settings, "insert into public.tx_probe values ('x')"));
            ADD_FAILURE() << "ran as " << role;
        } catch (const DbError &error) {
            // A refused role raises DbError with SQLSTATE 42501.
            EXPECT_EQ(error.sqlState, QStringLiteral("42501")) << role;
        }
    }
    // An unchanged round-trip count shows each refusal happened before anything was sent.
    EXPECT_EQ(runSync(roundTrips(pool)), before);
    EXPECT_EQ(notes(), QString());
}

TEST_F(TransactionTest, AFailedStatementRollsBackAndTheConnectionComesBackClean)
{
    const auto failing = [this]() -> QCoro::Task<QString> {
        TransactionSettings settings{QStringLiteral("authenticated"), kUserClaims};
        auto tx = co_await Transaction::begin(pool, settings);
        co_await tx.exec("insert into public.tx_probe values ('undone')");
        QString state;
        try {
            // Division by zero fails with 22012 and ends the transaction, so isOpen() reads false
            // below.
            co_await tx.exec("select 1/0");
        } catch (const DbError &error) {
            state = error.sqlState;
        }
        const bool open = tx.isOpen();
        co_await tx.rollback(); // already rolled back: nothing to do
        try {
            // A statement after the transaction has ended fails with 25000, giving
            // "22012/25000/ended".
            co_await tx.exec("select 1");
        } catch (const DbError &error) {
            state += QLatin1Char('/') + error.sqlState;
        }
        co_return state + (open ? QStringLiteral("/open") : QStringLiteral("/ended"));
    };
    EXPECT_EQ(runSync(failing()), QStringLiteral("22012/25000/ended"));
    // Refused by row-level security or a grant: the same error type, the same clean-up.
    const auto refused = [this]() -> QCoro::Task<QString> {
        // anon is an accepted role, but it lacks the insert grant, so Postgres itself refuses with
        // 42501. The refusal surfaces as the same DbError, and the bare connection is checked
        // clean afterwards.
        try {
            co_await Transaction::run(pool, TransactionSettings{QStringLiteral("anon"), "{}"},
                                      "insert into public.tx_probe values ('anon')");
        } catch (const DbError &error) {
            co_return error.sqlState;
        }
        co_return QString();
    };
    EXPECT_EQ(runSync(refused()), QStringLiteral("42501"));
    EXPECT_EQ(runSync(outsideAnyTransaction(pool)), QStringLiteral("postgres,0,-"));
    EXPECT_EQ(notes(), QString());
}

TEST_F(TransactionTest, RollbackNeverThrowsAndADroppedTransactionKeepsNothing)
{
    const auto cases = [this]() -> QCoro::Task<QStringList> {
        QStringList seen;
        {
            // Dropped while open.
            auto tx = co_await Transaction::begin(pool, TransactionSettings::service());
            // Leaving the scope with the transaction open must roll it back, so 'dropped' never
            // appears in notes().
            co_await tx.exec("insert into public.tx_probe values ('dropped')");
        }
        {
            // The connection dies under an open transaction.
            auto tx = co_await Transaction::begin(pool, TransactionSettings::service());
            co_await tx.exec("insert into public.tx_probe values ('killed')");
            const PgResult pid = co_await tx.exec("select pg_backend_pid()");
            // The backend is terminated through the separate TestDatabase connection, so the
            // pooled connection dies mid-transaction.
            database.exec("select pg_terminate_backend(" + pid.raw(0, 0) + ")");
            try {
                // Rollback on a dead connection must not throw; the case records which way it
                // went.
                co_await tx.rollback();
                seen.append(QStringLiteral("rolled back quietly"));
            } catch (...) {
                seen.append(QStringLiteral("rollback threw"));
            }
            co_await tx.rollback(); // twice is harmless
        }
        {
            // Explicit rollback; commit afterwards is refused, not silently done.
            auto tx = co_await Transaction::begin(pool, TransactionSettings::service());
            co_await tx.exec("insert into public.tx_probe values ('rolled')");
            co_await tx.rollback();
            try {
                // Commit after a rollback raises DbError with 25000 rather than doing nothing.
                co_await tx.commit();
            } catch (const DbError &error) {
                seen.append(error.sqlState);
            }
        }
        co_return seen;
    };
    // Only two entries are expected, since the dropped-transaction scope records nothing.
    EXPECT_EQ(runSync(cases()), (QStringList{QStringLiteral("rolled back quietly"), QStringLiteral("25000")}));
    EXPECT_EQ(notes(), QString());
    EXPECT_EQ(runSync(outsideAnyTransaction(pool)), QStringLiteral("postgres,0,-")); // a fresh connection
}

TEST_F(TransactionTest, AStatementOverItsTimeoutIsCancelledAndOnlyThatTransactionEnds)
{
    const auto slow = [this]() -> QCoro::Task<QString> {
        TransactionSettings settings = TransactionSettings::service();
        // 50 ms is far below the five-second sleep, so Postgres cancels the statement with 57014
        // and the transaction ends.
        settings.statementTimeoutMs = 50;
        auto tx = co_await Transaction::begin(pool, settings);
        co_await tx.exec("insert into public.tx_probe values ('before')");
        try {
            co_await tx.exec("select pg_sleep(5)");
        } catch (const DbError &error) {
            co_return error.sqlState + (tx.isOpen() ? QStringLiteral("/open") : QStringLiteral("/ended"));
        }
        co_return QStringLiteral("not cancelled");
    };
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runSync(slow()), QStringLiteral("57014/ended"));
    // Well under the five-second sleep, showing the statement was cut short rather than left to
    // finish.
    EXPECT_LT(clock.elapsed(), 4000);
    // The 'before' insert was rolled back with the cancelled transaction.
    EXPECT_EQ(notes(), QString());
    // The next transaction on the same connection has its own (default) timeout.
    EXPECT_EQ(runSync(seenInside(pool, TransactionSettings::service())),
              QStringLiteral("service_role,off,-,service_role,15s"));
}
