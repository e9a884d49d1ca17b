#pragma once

#include "app/ServerContext.h"
#include "config/ServerConfig.h"
#include "db/PgPool.h"
#include "functions/FunctionRegistry.h"
#include "http/HttpServer.h"
#include "http/Router.h"
#include "mail/MailProvider.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace lumivra {

namespace auth {
struct RateLimits;
class SessionGate;
}
class BackgroundJobs;
namespace realtime {
class RealtimeHub;
}

// One request thread of the service: settings, database pool, routes and the
// HTTP server. Areas register through a ServerContext (see registerAreas), not
// through this object. Tests start one per fixture on a free port.
class ServerApp final : public QObject {
    Q_OBJECT
public:
    explicit ServerApp(config::ServerConfig config, QObject *parent = nullptr);
    ~ServerApp() override;

    // Applies migrations, registers every area's routes and starts listening.
    // Throws db::DbError or std::runtime_error on failure.
    QCoro::Task<void> start();
    // Starts as one more request thread of `primary`, which has started:
    // registers the routes but neither migrates nor accepts connections;
    // they arrive through adoptConnection() (see ServerWorkers).
    QCoro::Task<void> startWorker(const ServerApp &primary);

    // The socket the primary accepts on (-1 before start()).
    [[nodiscard]] qintptr listeningDescriptor() const;
    // Where the listening server sends what it accepts (primary only).
    void handOffConnections(std::function<bool(qintptr descriptor)> handoff);
    // Serves a connection accepted elsewhere; call in this object's thread.
    void adoptConnection(qintptr descriptor);

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] const config::ServerConfig &config() const { return m_config; }
    [[nodiscard]] db::PgPool &pool() { return *m_pool; }
    [[nodiscard]] http::Router &router() { return m_router; }
    [[nodiscard]] http::HttpServer &httpServer() { return *m_http; }
    // Server functions: register handlers here before start() finishes.
    [[nodiscard]] functions::FunctionRegistry &functions() { return *m_functions; }
    [[nodiscard]] ServerContext context() { return ServerContext(*this); }
    // Kept only by the primary (the thread that listens); workers drop them.
    void addJob(BackgroundJob job);
    // The names of the background jobs this thread runs.
    [[nodiscard]] QStringList backgroundJobs() const;
    [[nodiscard]] mail::MailProvider &mail() { return *m_mail; }
    // Replaces the mail provider (tests, admin tooling).
    void setMailProvider(std::unique_ptr<mail::MailProvider> provider) { m_mail = std::move(provider); }
    [[nodiscard]] realtime::RealtimeHub &realtime() { return *m_realtime; }
    // The /auth/v1 rate limits; request threads of one server share them
    // (set before start()).
    [[nodiscard]] const std::shared_ptr<auth::RateLimits> &rateLimits() const { return m_rateLimits; }
    void shareRateLimits(std::shared_ptr<auth::RateLimits> limits) { m_rateLimits = std::move(limits); }
    // Refuses tokens of ended sessions; one per request thread.
    [[nodiscard]] auth::SessionGate &sessions() { return *m_sessions; }
    // The connection cap and body memory budget; shared by request threads like the rate limits.
    [[nodiscard]] const std::shared_ptr<http::ConnectionLimits> &connectionLimits() const { return m_connectionLimits; }
    void shareConnectionLimits(std::shared_ptr<http::ConnectionLimits> limits) { m_connectionLimits = std::move(limits); }

private:
    void registerRoutes();
    QCoro::Task<void> startRealtime();
    [[nodiscard]] http::RequestPolicy requestPolicy() const;

    config::ServerConfig m_config;
    std::unique_ptr<db::PgPool> m_pool;
    http::Router m_router;
    std::unique_ptr<functions::FunctionRegistry> m_functions;
    std::unique_ptr<mail::MailProvider> m_mail;
    std::unique_ptr<http::HttpServer> m_http;
    std::unique_ptr<BackgroundJobs> m_jobs; // primary only
    std::unique_ptr<realtime::RealtimeHub> m_realtime;
    std::shared_ptr<auth::RateLimits> m_rateLimits;
    std::shared_ptr<http::ConnectionLimits> m_connectionLimits;
    std::unique_ptr<auth::SessionGate> m_sessions;
    quint16 m_port = 0;
};

} // namespace lumivra
