/*
 * Runs one API request as a transaction limited to the three request roles. begin opens it in a
 * pipeline and leaves it open for exec. run sends the opening, the statement and optionally the
 * commit in a single pipeline. commit and rollback both clear m_open, after which exec refuses
 * with sqlstate 25000; the lease returns or closes the connection when the transaction is
 * destroyed.
 */
#include "db/RequestTransaction.h"

#include "db/DbError.h"
#include "db/PgTransaction.h"

#include <algorithm>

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
    std::optional<DbError> failure;
    try {
        co_await transaction.m_lease->execPipeline(opening(settings));
    } catch (const DbError &error) {
        failure = error;
    }
    // Open only if the connection survived and is still inside a transaction; otherwise the
    // rollback below returns at once.
    transaction.m_open = !transaction.m_lease->isBroken() && !transaction.m_lease->isIdle();
    if (failure) {
        co_await transaction.rollback();
        throw *failure;
    }
    co_return transaction;
}

std::vector<PgQuery> RequestTransaction::opening(const RequestSettings &settings)
{
    // The role is already checked and the timeout is raised to at least 1, so only an empty
    // claimsJson selects the nullable form of openingStatements; a timeout of 0 goes out as 1.
    return openingStatements(settings.readOnly, settings.role, settings.claimsJson,
                             std::max(1, settings.statementTimeoutMs));
}

QCoro::Task<RequestTransaction::Outcome> RequestTransaction::run(PgPool &pool, RequestSettings settings, QByteArray sql,
                                                                 PgParams statementParams, bool commit)
{
    if (!isRequestRole(settings.role)) {
        throw DbError(QStringLiteral("42501"), QStringLiteral("Role not allowed for requests"));
    }
    Outcome outcome;
    outcome.transaction.m_lease = co_await pool.acquire();
    std::vector<PgQuery> queries = opening(settings);
    queries.push_back(PgQuery{std::move(sql), std::move(statementParams), true});
    if (commit) {
        queries.push_back(PgQuery{QByteArrayLiteral("commit"), {}, true});
    }
    std::optional<DbError> failure;
    try {
        std::vector<PgResult> results = co_await outcome.transaction.m_lease->execPipeline(std::move(queries));
        // The opening is two statements (begin, then the set_config select), so index 2 holds the
        // result of sql; the commit result, when present, is index 3.
        outcome.result = results.at(2);
    } catch (const DbError &error) {
        failure = error;
    }
    PgConnection &connection = *outcome.transaction.m_lease;
    if (failure) {
        // m_open is set only so that rollback will send; a broken or idle connection needs no
        // rollback.
        if (!connection.isBroken() && !connection.isIdle()) {
            outcome.transaction.m_open = true;
            co_await outcome.transaction.rollback();
        }
        throw *failure;
    }
    outcome.transaction.m_open = !commit;
    co_return outcome;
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
    // Cleared before sending, so a failed commit still leaves the transaction closed to exec and
    // rollback.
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
