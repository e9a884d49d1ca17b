#pragma once

#include "db/PgPool.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra::db {

// How one API request runs inside the database.
struct RequestSettings {
    QString role;             // "anon", "authenticated" or "service_role"; anything else is refused
    QByteArray claimsJson;    // what auth.jwt() / auth.uid() read back
    bool readOnly = false;
    int statementTimeoutMs = 10000;
};

// One request = one transaction on a pooled connection, running as the
// caller's role with the caller's claims. The role switch happens before any
// statement of the request, so row-level security applies even when the
// server itself logs in as a superuser. Statements that fail leave the
// transaction for `rollback`; a transaction dropped unfinished closes its
// connection (the pool never reuses a connection inside a transaction).
class RequestTransaction final {
public:
    RequestTransaction() = default;
    RequestTransaction(RequestTransaction &&) noexcept = default;
    RequestTransaction &operator=(RequestTransaction &&) noexcept = default;

    // Acquires a connection, begins and applies the settings. Throws DbError
    // (sqlstate "42501" for a role outside the three request roles).
    static QCoro::Task<RequestTransaction> begin(PgPool &pool, RequestSettings settings);

    struct Outcome;
    // Begin, settings and `sql` in one pipelined round trip, plus the commit
    // when `commit` is set (the transaction then comes back finished). On a
    // failure everything is rolled back and the DbError thrown.
    static QCoro::Task<Outcome> run(PgPool &pool, RequestSettings settings, QByteArray sql, PgParams params,
                                    bool commit);

    QCoro::Task<PgResult> exec(QByteArray sql, PgParams params = {});
    QCoro::Task<void> commit();
    // Never throws; a connection that cannot roll back is dropped.
    QCoro::Task<void> rollback();

    [[nodiscard]] static bool isRequestRole(const QString &role);

private:
    static std::vector<PgQuery> opening(const RequestSettings &settings);

    PgLease m_lease;
    bool m_open = false;
};

struct RequestTransaction::Outcome {
    RequestTransaction transaction; // open unless committed
    PgResult result;
};

} // namespace lumivra::db
