/*
 * Implements a lazily opened transaction: begin only checks the role and leases a connection, and
 * the first statement carries begin and the SET LOCAL settings with it in one pipeline. Holding a
 * lease is what makes the transaction open. commit, execAndCommit and rollback each drop the
 * lease, and a failed statement rolls back before its error is rethrown.
 */
#include "db/Transaction.h"

#include "db/DbError.h"

#include <algorithm>
#include <optional>

namespace lumivra::db {

namespace {

DbError finished()
{
    return DbError(QStringLiteral("25000"), QStringLiteral("The transaction has already ended"));
}

// Begin, then role, claims and statement timeout as SET LOCAL (set_config(..., true)).
std::vector<PgQuery> opening(const TransactionSettings &settings)
{
    std::vector<PgQuery> statements;
    statements.push_back(PgQuery{settings.readOnly ? QByteArrayLiteral("begin read only") : QByteArrayLiteral("begin"),
                                 {}, true});
    // Always the fixed three-setting form, with the timeout raised to at least 1 ms.
    statements.push_back(PgQuery{
        QByteArrayLiteral("select set_config('role', $1, true), set_config('request.jwt.claims', $2, true),"
                          " set_config('statement_timeout', $3, true)"),
        params(settings.role, settings.claimsJson, QByteArray::number(std::max(1, settings.statementTimeoutMs))),
        true});
    return statements;
}

} // namespace

TransactionSettings TransactionSettings::service(QByteArray claimsJson)
{
    TransactionSettings settings;
    settings.role = QStringLiteral("service_role");
    // With no claims given, the service's own claims are used, so request.jwt.claims still names
    // the service_role role.
    settings.claimsJson = claimsJson.isEmpty() ? QByteArrayLiteral(R"({"role":"service_role"})") : std::move(claimsJson);
    return settings;
}

bool Transaction::isAllowedRole(const QString &role)
{
    return role == QLatin1String("anon") || role == QLatin1String("authenticated")
        || role == QLatin1String("service_role");
}

QCoro::Task<Transaction> Transaction::begin(PgPool &pool, TransactionSettings settings)
{
    if (!isAllowedRole(settings.role)) {
        throw DbError(QStringLiteral("42501"), QStringLiteral("Role not allowed for a transaction"));
    }
    Transaction transaction;
    transaction.m_settings = std::move(settings);
    transaction.m_lease = co_await pool.acquire();
    co_return transaction;
}

QCoro::Task<PgResult> Transaction::run(PgPool &pool, TransactionSettings settings, QByteArray sql, PgParams params)
{
    Transaction transaction = co_await begin(pool, std::move(settings));
    co_return co_await transaction.execAndCommit(std::move(sql), std::move(params));
}

QCoro::Task<PgResult> Transaction::exec(QByteArray sql, PgParams params)
{
    co_return co_await send(std::move(sql), std::move(params), false);
}

QCoro::Task<PgResult> Transaction::execAndCommit(QByteArray sql, PgParams params)
{
    co_return co_await send(std::move(sql), std::move(params), true);
}

QCoro::Task<PgResult> Transaction::send(QByteArray sql, PgParams statementParams, bool commit)
{
    if (!isOpen()) {
        throw finished();
    }
    std::vector<PgQuery> queries;
    if (!m_begun) {
        queries = opening(m_settings);
    }
    // Where the statement's result lands: 2 on the first send, after begin and the settings
    // select, and 0 on every later send.
    const std::size_t index = queries.size();
    queries.push_back(PgQuery{std::move(sql), std::move(statementParams), true});
    if (commit) {
        queries.push_back(PgQuery{QByteArrayLiteral("commit"), {}, true});
    }
    // Marked before sending so that a failure still lets rollback send a rollback.
    m_begun = true;
    std::optional<DbError> failure;
    PgResult result;
    try {
        std::vector<PgResult> results = co_await m_lease->execPipeline(std::move(queries));
        result = results.at(index);
    } catch (const DbError &error) {
        failure = error;
    }
    if (failure) {
        co_await rollback();
        throw *failure;
    }
    if (commit) {
        // Dropping the lease after the pipelined commit finishes the transaction and returns the
        // now idle connection.
        m_lease = PgLease();
    }
    co_return result;
}

QCoro::Task<void> Transaction::commit()
{
    if (!isOpen()) {
        throw finished();
    }
    PgLease lease = std::move(m_lease);
    // When nothing was ever sent, the connection is outside any transaction, so releasing the
    // lease is enough.
    if (m_begun) {
        // A failed commit ends the transaction too.
        co_await lease->exec(QByteArrayLiteral("commit"));
    }
}

QCoro::Task<void> Transaction::rollback()
{
    if (!isOpen()) {
        co_return;
    }
    PgLease lease = std::move(m_lease);
    // Nothing to undo when the opening was never sent, the connection is broken, or it is already
    // outside a transaction.
    if (!m_begun || lease->isBroken() || lease->isIdle()) {
        co_return;
    }
    try {
        co_await lease->exec(QByteArrayLiteral("rollback"));
    } catch (const std::exception &) {
        // The lease finds the connection still inside a transaction (or
        // broken) and closes it instead of pooling it.
    }
}

} // namespace lumivra::db
