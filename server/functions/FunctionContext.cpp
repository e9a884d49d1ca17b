#include "functions/FunctionContext.h"

#include "app/ServerApp.h"

namespace lumivra::functions {

namespace {
constexpr int kStatementTimeoutMs = 15000;
}

FunctionContext::FunctionContext(ServerApp &app, auth::Caller caller, QJsonValue body, http::HttpRequest request)
    : m_app(&app), m_caller(std::move(caller)), m_body(std::move(body)), m_request(std::move(request))
{
}

db::PgPool &FunctionContext::pool() const { return m_app->pool(); }

mail::MailProvider &FunctionContext::mail() const { return m_app->mail(); }

const config::ServerConfig &FunctionContext::config() const { return m_app->config(); }

QCoro::Task<db::PgTransaction> FunctionContext::serviceTransaction() const
{
    db::TransactionOptions options;
    options.role = QStringLiteral("service_role");
    options.claims = m_caller.claims;
    options.statementTimeoutMs = kStatementTimeoutMs;
    co_return co_await db::PgTransaction::begin(m_app->pool(), std::move(options));
}

QCoro::Task<db::PgTransaction> FunctionContext::callerTransaction() const
{
    db::TransactionOptions options;
    options.role = m_caller.role;
    options.claims = m_caller.claims;
    options.statementTimeoutMs = kStatementTimeoutMs;
    co_return co_await db::PgTransaction::begin(m_app->pool(), std::move(options));
}

} // namespace lumivra::functions
