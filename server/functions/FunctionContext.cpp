/*
 * Holds one function call's server context, caller, body and request, and opens transactions on
 * the shared pool for it.
 */
#include "functions/FunctionContext.h"


namespace lumivra::functions {

namespace {
constexpr int kStatementTimeoutMs = 15000;
}

FunctionContext::FunctionContext(ServerContext server, auth::Caller caller, QJsonValue body, http::HttpRequest request)
    : m_server(server), m_caller(std::move(caller)), m_body(std::move(body)), m_request(std::move(request))
{
}

// Both transactions use a 15 s statement timeout and carry the caller's claims. They differ only
// in role, and PgTransaction::begin rejects any non-empty role other than anon, authenticated and
// service_role.
QCoro::Task<db::PgTransaction> FunctionContext::serviceTransaction() const
{
    db::TransactionOptions options;
    options.role = QStringLiteral("service_role");
    options.claims = m_caller.claims;
    options.statementTimeoutMs = kStatementTimeoutMs;
    co_return co_await db::PgTransaction::begin(pool(), std::move(options));
}

QCoro::Task<db::PgTransaction> FunctionContext::callerTransaction() const
{
    db::TransactionOptions options;
    options.role = m_caller.role;
    options.claims = m_caller.claims;
    options.statementTimeoutMs = kStatementTimeoutMs;
    co_return co_await db::PgTransaction::begin(pool(), std::move(options));
}

} // namespace lumivra::functions
