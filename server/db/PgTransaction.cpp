/*
 * Builds the statements that open a transaction and wraps one leased connection as an explicit
 * transaction. begin checks the role, serializes the claims, acquires a connection and sends begin
 * plus settings in one pipeline. exec then runs statements on the lease until commit or rollback,
 * which both release the lease back to the pool.
 */
#include "db/PgTransaction.h"

#include <QJsonDocument>

#include <stdexcept>

namespace lumivra::db {

std::vector<PgQuery> openingStatements(bool readOnly, const QString &role, const QByteArray &claimsJson,
                                       int statementTimeoutMs)
{
    std::vector<PgQuery> statements;
    statements.push_back(
        PgQuery{readOnly ? QByteArrayLiteral("begin read only") : QByteArrayLiteral("begin"), {}, true});
    // set_config(..., true) is SET LOCAL: everything ends with the transaction.
    if (!role.isEmpty() && !claimsJson.isEmpty() && statementTimeoutMs > 0) {
        // Every request sets all three: the plain form.
        statements.push_back(PgQuery{
            QByteArrayLiteral("select set_config('role', $1, true), set_config('request.jwt.claims', $2, true),"
                              " set_config('statement_timeout', $3, true)"),
            params(role, claimsJson, QByteArray::number(statementTimeoutMs)), true});
        return statements;
    }
    // Used when any setting is missing: each unset value goes as SQL null and the select skips it.
    // For example, an empty role, claims present and timeout 0 give {null, claims, null}, so only
    // request.jwt.claims is set; empty claims are set as ''.
    PgParams settings = params(std::nullopt, std::nullopt, std::nullopt);
    if (!role.isEmpty()) {
        settings[0] = role.toUtf8();
    }
    if (!claimsJson.isEmpty()) {
        settings[1] = claimsJson;
    }
    if (statementTimeoutMs > 0) {
        settings[2] = QByteArray::number(statementTimeoutMs);
    }
    statements.push_back(PgQuery{
        QByteArrayLiteral("select case when $1::text is null then null else set_config('role', $1, true) end,"
                          " set_config('request.jwt.claims', coalesce($2, ''), true),"
                          " case when $3::text is null then null else set_config('statement_timeout', $3, true) end"),
        std::move(settings), true});
    return statements;
}

QCoro::Task<PgTransaction> PgTransaction::begin(PgPool &pool, TransactionOptions options)
{
    // Checked before acquiring a connection, so a bad role never takes one from the pool; an empty
    // role passes and keeps the login role.
    if (!options.role.isEmpty() && options.role != QLatin1String("anon")
        && options.role != QLatin1String("authenticated") && options.role != QLatin1String("service_role")) {
        throw std::invalid_argument("unknown database role for a transaction");
    }
    // No claims means an empty claimsJson, which the nullable form sets as an empty string.
    const QByteArray claims = options.claims.isEmpty()
                                  ? QByteArray()
                                  : QJsonDocument(options.claims).toJson(QJsonDocument::Compact);
    std::vector<PgQuery> opening = openingStatements(options.readOnly, options.role, claims, options.statementTimeoutMs);
    PgLease lease = co_await pool.acquire();
    // A failure leaves the connection inside an aborted transaction, so the
    // lease closes it rather than pooling it.
    co_await lease->execPipeline(std::move(opening));
    co_return PgTransaction(std::move(lease));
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
    // Resetting the lease hands the connection back; after commit it is no longer inside a
    // transaction.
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
