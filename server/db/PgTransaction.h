#pragma once

#include "db/PgPool.h"

#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>
#include <vector>

namespace lumivra::db {

struct TransactionOptions {
    // Database role for the transaction ("anon", "authenticated", "service_role");
    // empty keeps the server's own login role.
    QString role;
    // Made visible as request.jwt.claims (auth.uid(), auth.role(), auth.jwt()).
    QJsonObject claims;
    bool readOnly = false;
    int statementTimeoutMs = 0; // 0 = server default
};

// The statements that open a transaction: "begin" (read only when asked) and
// one select of set_config calls making `role` the current role (empty keeps
// the login role), `claimsJson` the request.jwt.claims (empty: none) and the
// statement timeout (0: the server default). Both are kept as prepared
// statements and go out together in one pipeline.
std::vector<PgQuery> openingStatements(bool readOnly, const QString &role, const QByteArray &claimsJson,
                                       int statementTimeoutMs);

// One transaction on a pooled connection, opened in one round trip. Commit explicitly; a transaction
// dropped without commit or rollback rolls back because its connection is
// closed instead of returned (see PgLease).
//
//   auto tx = co_await db::PgTransaction::begin(pool, {.role = "service_role", .claims = caller.claims});
//   co_await tx.exec("insert ...", db::params(a, b));
//   co_await tx.commit();
class PgTransaction final {
public:
    // Throws DbError; std::invalid_argument for a role outside the three above.
    static QCoro::Task<PgTransaction> begin(PgPool &pool, TransactionOptions options = {});

    PgTransaction() = default;
    PgTransaction(PgTransaction &&other) noexcept
        : m_lease(std::move(other.m_lease)), m_open(std::exchange(other.m_open, false))
    {
    }
    PgTransaction &operator=(PgTransaction &&other) noexcept
    {
        m_lease = std::move(other.m_lease);
        m_open = std::exchange(other.m_open, false);
        return *this;
    }
    PgTransaction(const PgTransaction &) = delete;
    PgTransaction &operator=(const PgTransaction &) = delete;

    QCoro::Task<PgResult> exec(QByteArray sql, PgParams params = {});
    QCoro::Task<void> commit();
    QCoro::Task<void> rollback();

    [[nodiscard]] PgConnection &connection() const { return *m_lease; }
    [[nodiscard]] bool isOpen() const { return m_open; }

private:
    explicit PgTransaction(PgLease lease) : m_lease(std::move(lease)), m_open(true) {}

    PgLease m_lease;
    bool m_open = false;
};

} // namespace lumivra::db
