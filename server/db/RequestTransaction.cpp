#include "db/RequestTransaction.h"

#include "db/DbError.h"

namespace lumivra::db {

bool RequestTransaction::isRequestRole(const QString &role)
{
    return role == QLatin1String("anon") || role == QLatin1String("authenticated")
        || role == QLatin1String("service_role");
}

QCoro::Task<RequestTransaction> RequestTransaction::begin(PgPool &pool, RequestSettings settings)
{
    if (!isRequestRole(settings.role)) {
        throw DbError(QStringLiteral("42501"), QStringLiteral("Role not allowed for requests"));
    }
    RequestTransaction transaction;
    transaction.m_lease = co_await pool.acquire();
    co_await transaction.m_lease->exec(settings.readOnly ? QByteArrayLiteral("begin read only")
                                                         : QByteArrayLiteral("begin"));
    transaction.m_open = true;
    // set_config('role', ..., true) is SET LOCAL ROLE; all three in one round trip.
    const auto values = params(settings.role, settings.claimsJson,
                               QByteArray::number(std::max(1, settings.statementTimeoutMs)));
    std::optional<DbError> failure;
    try {
        co_await transaction.m_lease->exec(
            QByteArrayLiteral("select set_config('role', $1, true), set_config('request.jwt.claims', $2, true),"
                              " set_config('statement_timeout', $3, true)"),
            values);
    } catch (const DbError &error) {
        failure = error;
    }
    if (failure) {
        co_await transaction.rollback();
        throw *failure;
    }
    co_return transaction;
}

QCoro::Task<PgResult> RequestTransaction::exec(QByteArray sql, PgParams params)
{
    if (!m_open) {
        throw DbError(QStringLiteral("25000"), QStringLiteral("No open request transaction"));
    }
    co_return co_await m_lease->exec(std::move(sql), std::move(params));
}

QCoro::Task<void> RequestTransaction::commit()
{
    if (!m_open) {
        throw DbError(QStringLiteral("25000"), QStringLiteral("No open request transaction"));
    }
    m_open = false;
    co_await m_lease->exec(QByteArrayLiteral("commit"));
}

QCoro::Task<void> RequestTransaction::rollback()
{
    if (!m_open || m_lease.get() == nullptr) {
        co_return;
    }
    m_open = false;
    try {
        co_await m_lease->exec(QByteArrayLiteral("rollback"));
    } catch (const DbError &) {
        // The lease sees the connection still inside a transaction (or broken)
        // and closes it instead of pooling it.
    }
}

} // namespace lumivra::db
