#include "db/PgTransaction.h"

#include <QJsonDocument>

#include <stdexcept>

namespace lumivra::db {

QCoro::Task<PgTransaction> PgTransaction::begin(PgPool &pool, TransactionOptions options)
{
    if (!options.role.isEmpty() && options.role != QLatin1String("anon")
        && options.role != QLatin1String("authenticated") && options.role != QLatin1String("service_role")) {
        throw std::invalid_argument("unknown database role for a transaction");
    }
    PgLease lease = co_await pool.acquire();
    const QByteArray beginSql = options.readOnly ? QByteArrayLiteral("begin read only") : QByteArrayLiteral("begin");
    co_await lease->exec(beginSql);
    PgTransaction transaction(std::move(lease));
    const QByteArray claims = options.claims.isEmpty()
                                  ? QByteArray()
                                  : QJsonDocument(options.claims).toJson(QJsonDocument::Compact);
    const QByteArray timeout = options.statementTimeoutMs > 0 ? QByteArray::number(options.statementTimeoutMs)
                                                              : QByteArray();
    // set_config(..., true) is SET LOCAL: everything ends with the transaction.
    // (Arguments are built before the co_await: GCC 12 mishandles temporaries
    // of conditional expressions inside it.)
    PgParams settings = params(std::nullopt, claims, std::nullopt);
    if (!options.role.isEmpty()) {
        settings[0] = options.role.toUtf8();
    }
    if (claims.isEmpty()) {
        settings[1] = std::nullopt;
    }
    if (!timeout.isEmpty()) {
        settings[2] = timeout;
    }
    co_await transaction.exec(
        "select case when $1::text is null then null else set_config('role', $1, true) end,"
        " set_config('request.jwt.claims', coalesce($2, ''), true),"
        " case when $3::text is null then null else set_config('statement_timeout', $3, true) end",
        std::move(settings));
    co_return transaction;
}

QCoro::Task<PgResult> PgTransaction::exec(QByteArray sql, PgParams params)
{
    if (!m_open) {
        throw std::logic_error("statement on a finished transaction");
    }
    co_return co_await m_lease->exec(std::move(sql), std::move(params));
}

QCoro::Task<void> PgTransaction::commit()
{
    co_await exec(QByteArrayLiteral("commit"));
    m_open = false;
    m_lease = PgLease();
}

QCoro::Task<void> PgTransaction::rollback()
{
    co_await exec(QByteArrayLiteral("rollback"));
    m_open = false;
    m_lease = PgLease();
}

} // namespace lumivra::db
