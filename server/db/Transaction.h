#pragma once

#include "db/PgPool.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra::db {

// Who a transaction runs as, and how.
struct TransactionSettings {
    // "anon", "authenticated" or "service_role" (row-level security bypassed);
    // any other role is refused.
    QString role;
    // What auth.jwt(), auth.uid() and auth.role() read back (request.jwt.claims).
    QByteArray claimsJson;
    bool readOnly = false;
    // Longest a statement may run before PostgreSQL cancels it (57014).
    int statementTimeoutMs = 15000;

    // As the service: row-level security bypassed; auth.uid() is the user of
    // `claimsJson` when given (a caller the server acts for), else nobody.
    static TransactionSettings service(QByteArray claimsJson = {});
};

// One transaction on a pooled connection, as the caller ("anon" or
// "authenticated", so row-level security decides) or as the service. The
// opening (begin, role, claims, statement timeout) goes out in one round trip
// together with the first statement; every setting ends with the transaction.
//
//   auto tx = co_await db::Transaction::begin(pool, settings);
//   const PgResult rows = co_await tx.exec("select ...", db::params(a));
//   co_await tx.exec("update ...", db::params(b));
//   co_await tx.commit();
//
// Every failure is a DbError. A statement that fails rolls the transaction
// back before its error is thrown; a transaction dropped while open rolls
// back too (its connection is closed instead of pooled), and rollback() never
// throws.
class Transaction final {
public:
    // Takes a connection from the pool; sends nothing yet. Throws DbError
    // "42501" for a role outside the three, before taking a connection.
    static QCoro::Task<Transaction> begin(PgPool &pool, TransactionSettings settings);
    // Begin, the statement and the commit in one round trip.
    static QCoro::Task<PgResult> run(PgPool &pool, TransactionSettings settings, QByteArray sql,
                                     PgParams params = {});

    Transaction() = default;
    Transaction(Transaction &&) noexcept = default;
    Transaction &operator=(Transaction &&) noexcept = default;

    QCoro::Task<PgResult> exec(QByteArray sql, PgParams params = {});
    // The statement and the commit in one round trip; the transaction is then finished.
    QCoro::Task<PgResult> execAndCommit(QByteArray sql, PgParams params = {});
    QCoro::Task<void> commit();
    // Never throws; a connection that cannot roll back is closed.
    QCoro::Task<void> rollback();

    // Not yet committed or rolled back.
    [[nodiscard]] bool isOpen() const { return m_lease.get() != nullptr; }

    [[nodiscard]] static bool isAllowedRole(const QString &role);
    static constexpr int kOpeningStatements = 2;

private:
    QCoro::Task<PgResult> send(QByteArray sql, PgParams params, bool commit);

    PgLease m_lease;
    TransactionSettings m_settings;
    bool m_begun = false; // the opening has been sent
};

} // namespace lumivra::db
