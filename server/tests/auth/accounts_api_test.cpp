/*
 * Drives the account functions directly rather than over HTTP, inside transactions opened on the
 * server's pool with service settings. Small coroutine helpers open a transaction, create or
 * delete an account, then commit or roll back, and runSync waits for each one. The first test
 * checks the normalised e-mail, stored metadata, rollback, refusals and repeated deletion. The
 * second runs a DO block as each request role and expects every probe of auth data and the outbox
 * to raise insufficient_privilege.
 */
#include "support/TestServer.h"

#include "auth/Accounts.h"
#include "auth/AuthError.h"
#include "db/Transaction.h"

#include <gtest/gtest.h>

using lumivra::runSync;
using lumivra::testing::TestServer;
namespace auth = lumivra::auth;
namespace db = lumivra::db;

namespace {

QCoro::Task<db::Transaction> serviceTransaction(db::PgPool &pool)
{
    co_return co_await db::Transaction::begin(pool, db::TransactionSettings::service());
}

QCoro::Task<QString> createAndCommit(db::PgPool &pool, QString email, QString password)
{
    auto tx = co_await serviceTransaction(pool);
    QJsonObject metadata;
    metadata.insert(QStringLiteral("k"), 1);
    // The metadata object built above is read back below as the text {"k": 1} from
    // raw_user_meta_data.
    const QString id = co_await auth::createAccount(tx, email, password, metadata);
    co_await tx.commit();
    co_return id;
}

QCoro::Task<void> createAndRollBack(db::PgPool &pool, QString email)
{
    auto tx = co_await serviceTransaction(pool);
    co_await auth::createAccount(tx, email, QStringLiteral("secret1"));
    co_await tx.rollback();
}

QCoro::Task<bool> deleteAndCommit(db::PgPool &pool, QString id)
{
    auto tx = co_await serviceTransaction(pool);
    const bool deleted = co_await auth::deleteAccount(tx, id);
    co_await tx.commit();
    co_return deleted;
}

TEST(AccountsApi, CreatesUsableAccountsInsideTheCallersTransaction)
{
    TestServer server;
    db::PgPool &pool = server.app().pool();
    const QString id = runSync(createAndCommit(pool, QStringLiteral(" Kid@Example.com"), QStringLiteral("kidpass1")));
    EXPECT_EQ(server.database().scalar("select email || ' ' || raw_user_meta_data::text from auth.users where id = '" + id.toUtf8() + "'"),
              QStringLiteral("kid@example.com {\"k\": 1}"));

    // Rolled back with the rest of the caller's work.
    runSync(createAndRollBack(pool, QStringLiteral("ghost@example.com")));
    // Only the committed account remains; the rolled-back one left no row.
    EXPECT_EQ(server.database().scalar("select count(*) from auth.users"), QStringLiteral("1"));

    try {
        // After normalising, this is the same address as the first account, so creation throws
        // AuthError instead of returning an id.
        runSync(createAndCommit(pool, QStringLiteral("kid@example.com"), QStringLiteral("secret1")));
        ADD_FAILURE() << "a taken e-mail was accepted";
    } catch (const auth::AuthError &error) {
        EXPECT_EQ(error.status, 422);
        EXPECT_EQ(error.message, QStringLiteral("User already registered"));
    }
    try {
        runSync(createAndCommit(pool, QStringLiteral("new@example.com"), QStringLiteral("12345")));
        ADD_FAILURE() << "a short password was accepted";
    } catch (const auth::AuthError &error) {
        EXPECT_EQ(error.errorCode, QStringLiteral("weak_password"));
    }

    EXPECT_TRUE(runSync(deleteAndCommit(pool, id)));
    // A second delete of the same id and a malformed id both report false rather than throwing.
    EXPECT_FALSE(runSync(deleteAndCommit(pool, id)));
    EXPECT_FALSE(runSync(deleteAndCommit(pool, QStringLiteral("not-a-uuid"))));
    EXPECT_EQ(server.database().scalar("select count(*) from auth.users"), QStringLiteral("0"));
}

TEST(AccountsApi, RequestRolesCannotReachAuthData)
{
    TestServer server;
    for (const char *role : {"anon", "authenticated"}) {
        SCOPED_TRACE(role);
        // Each inner block raises its own exception if its statement succeeds, and only
        // insufficient_privilege is swallowed, so exec fails the test when any probe gets through.
        const QByteArray probe = QByteArray("do $$ begin set local role ") + role + "; "
            "begin perform 1 from auth.users; raise exception 'read users'; exception when insufficient_privilege then null; end; "
            "begin perform auth.create_user('x@example.com', 'secret1'); raise exception 'created a user'; "
            "exception when insufficient_privilege then null; end; "
            "begin perform 1 from public.mail_outbox; raise exception 'read the outbox'; "
            "exception when insufficient_privilege then null; end; end $$";
        server.database().exec(probe);
    }
}

} // namespace
