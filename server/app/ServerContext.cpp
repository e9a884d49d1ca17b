/*
 * Thin handle over one ServerApp: each accessor forwards through a raw pointer, so a context is
 * usable only while that app lives.
 */
#include "app/ServerContext.h"

#include "app/ServerApp.h"

namespace lumivra {

const config::ServerConfig &ServerContext::config() const { return m_app->config(); }

db::PgPool &ServerContext::pool() const { return m_app->pool(); }

http::Router &ServerContext::router() const { return m_app->router(); }

functions::FunctionRegistry &ServerContext::functions() const { return m_app->functions(); }

mail::MailProvider &ServerContext::mail() const { return m_app->mail(); }

const std::shared_ptr<auth::RateLimits> &ServerContext::rateLimits() const { return m_app->rateLimits(); }

auth::SessionGate &ServerContext::sessions() const { return m_app->sessions(); }

QString ServerContext::publicUrl() const
{
    const QString configured = m_app->config().publicUrl;
    // An empty setting falls back to the listening address with the port actually bound.
    return configured.isEmpty() ? m_app->baseUrl() : configured;
}

QObject *ServerContext::owner() const { return m_app; }

void ServerContext::addJob(BackgroundJob job) const { m_app->addJob(std::move(job)); }

} // namespace lumivra
