#include "functions/FunctionContext.h"

#include "auth/CallerTransactions.h"

namespace lumivra::functions {

FunctionContext::FunctionContext(ServerContext server, auth::Caller caller, QJsonValue body, http::HttpRequest request)
    : m_server(server), m_caller(std::move(caller)), m_body(std::move(body)), m_request(std::move(request))
{
}

QCoro::Task<db::Transaction> FunctionContext::serviceTransaction() const
{
    db::TransactionSettings settings = auth::asServiceFor(m_caller);
    settings.statementTimeoutMs = kStatementTimeoutMs;
    co_return co_await db::Transaction::begin(pool(), std::move(settings));
}

QCoro::Task<db::Transaction> FunctionContext::callerTransaction() const
{
    db::TransactionSettings settings = auth::asCaller(m_caller);
    settings.statementTimeoutMs = kStatementTimeoutMs;
    co_return co_await db::Transaction::begin(pool(), std::move(settings));
}

} // namespace lumivra::functions
