/*
 * Builds and runs one request thread of the service. The constructor makes the pool, function
 * registry, mail provider, shared limits and session gate from the settings. start() then migrates
 * the database, registers routes, runs start-time jobs, listens, and finally starts realtime and
 * the job timers. startWorker() registers the same routes but serves sockets the primary hands
 * over instead of listening. Areas reach this object only through the ServerContext given to
 * registerAreas, and requestPolicy() picks each request's body limit from its head before the body
 * is read.
 */
#include "app/ServerApp.h"

#include "app/BackgroundJobs.h"
#include "app/HealthRoutes.h"
#include "auth/RateLimiter.h"
#include "auth/AuthRoutes.h"
#include "auth/SessionGate.h"
#include "db/Migrator.h"
#include "http/GuardedTcpServer.h"
#include "functions/account/AccountFunctions.h"
#include "functions/bulkmail/BulkEmail.h"
#include "functions/contract/ContractFunctions.h"
#include "functions/nilo/NiloFunction.h"
#include "mail/MailProviders.h"
#include "media/MediaRoutes.h"
#include "payments/PaymentRoutes.h"
#include "realtime/RealtimeHub.h"
#include "storage/StorageRoutes.h"
#include "rest/RestRoutes.h"

#include <QMessageAuthenticationCode>

#include <stdexcept>

namespace lumivra {

// Initializers run in member declaration order, which puts m_config before m_pool and m_pool
// before the mail provider and session gate; each of those reads the ones declared before it.
ServerApp::ServerApp(config::ServerConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)),
      m_pool(std::make_unique<db::PgPool>(m_config.databaseUrl, m_config.dbPoolSize)),
      m_functions(std::make_unique<functions::FunctionRegistry>(ServerContext(*this))),
      m_mail(mail::makeMailProvider(m_config, *m_pool)),
      m_rateLimits(std::make_shared<auth::RateLimits>(m_config.authSignInLimit, m_config.authSignUpLimit,
                                                      m_config.authRecoverLimit, m_config.authRateWindowSeconds,
                                                      m_config.authAccountFailureLimit)),
      m_connectionLimits(std::make_shared<http::ConnectionLimits>()),
      m_sessions(std::make_unique<auth::SessionGate>(*m_pool))
{
    // Copies the settings into this thread's own limits object; a worker that later calls
    // shareConnectionLimits drops it for the primary's.
    http::ConnectionLimits &limits = *m_connectionLimits;
    limits.maxConnections = m_config.maxConnections;
    limits.idleTimeoutMs = m_config.idleTimeoutMs;
    limits.headTimeoutMs = m_config.headTimeoutMs;
    limits.bodyTimeoutMs = m_config.bodyTimeoutMs;
    limits.largeBodyBytes = m_config.requestMaxBytes;
    // The body memory budget is never below the storage upload cap, e.g. 8 MiB configured with a
    // 50 MiB upload cap gives 50 MiB.
    limits.bodyMemoryBytes = std::max(m_config.bodyMemoryBytes, m_config.storageMaxBytes);
}

ServerApp::~ServerApp() = default;

QCoro::Task<void> ServerApp::start()
{
    {
        // The lease lives only inside this block, so its connection is back in the pool before
        // routes and jobs start.
        auto lease = co_await m_pool->acquire();
        co_await db::applyMigrations(*lease);
        // Sessions issued under another JWT secret end here (see auth.note_jwt_secret).
        const QString fingerprint = QString::fromLatin1(
            QMessageAuthenticationCode::hash("lumivra session secret", m_config.jwtSecret, QCryptographicHash::Sha256)
                .toHex());
        const db::PgResult rotated = co_await lease->exec("select auth.note_jwt_secret($1)::text", db::params(fingerprint));
        // Only the text "true" is reported; any other answer lets start() continue quietly.
        if (rotated.text(0, 0) == QLatin1String("true")) {
            qWarning("lumivra-server: the JWT secret changed; every session was ended");
        }
    }
    // The job list must exist before registerRoutes(), because addJob() drops jobs while m_jobs is
    // null; workers never create it, so their areas' jobs are dropped.
    m_jobs = std::make_unique<BackgroundJobs>();
    registerRoutes();
    // Start-time jobs finish before the server listens, so no request is served first, and a
    // failure ends start() here.
    co_await m_jobs->runAtStart();
    m_http = std::make_unique<http::HttpServer>(m_router);
    m_port = m_http->listenGuarded(m_config.listenAddress, m_config.listenPort, requestPolicy(),
                                   m_connectionLimits);
    // listenGuarded answers port 0 when it could not listen.
    if (m_port == 0) {
        throw std::runtime_error("Cannot listen on " + m_config.listenUrl().toStdString());
    }
    // Realtime is started on m_http, so it must come after the HTTP server; the job timers start
    // last of all.
    co_await startRealtime();
    m_jobs->start();
}

QCoro::Task<void> ServerApp::startWorker(const ServerApp &primary)
{
    // Taking the primary's port keeps baseUrl() and publicUrl() the same on every request thread.
    m_port = primary.port();
    registerRoutes();
    m_http = std::make_unique<http::HttpServer>(m_router);
    // No migrations and no job list here; this server only receives sockets through
    // adoptConnection().
    if (!m_http->serveHandedConnections(primary.listeningDescriptor(), requestPolicy(), m_connectionLimits)) {
        throw std::runtime_error("Cannot share the listening socket with a request thread");
    }
    co_await startRealtime();
}

qintptr ServerApp::listeningDescriptor() const
{
    // -1 while there is no HTTP server or it has no TCP server.
    return m_http && m_http->tcpServer() ? m_http->tcpServer()->socketDescriptor() : -1;
}

QCoro::Task<void> ServerApp::startRealtime()
{
    m_realtime = std::make_unique<realtime::RealtimeHub>(m_config, *m_pool);
    m_realtime->checkSessionsWith(m_sessions.get());
    co_await m_realtime->start(*m_http);
}

void ServerApp::handOffConnections(std::function<bool(qintptr)> handoff)
{
    // Requires start() to have created m_http; an empty function stops the hand-off, as
    // ~ServerWorkers does.
    m_http->tcpServer()->setHandoff(std::move(handoff));
}

void ServerApp::adoptConnection(qintptr descriptor)
{
    // Requires start() or startWorker() first, since m_http is dereferenced.
    m_http->tcpServer()->adopt(descriptor);
}

http::RequestPolicy ServerApp::requestPolicy() const
{
    const qint64 uploads = m_config.storageMaxBytes;
    const qint64 others = m_config.requestMaxBytes;
    // The lambda copies the two limits and this pointer, so it holds no reference to this object's
    // config.
    const functions::FunctionRegistry *functions = m_functions.get();
    // Storage uploads get the upload cap; server functions their own limit once
    // the caller is known from the head; every other body the general limit.
    return [uploads, others, functions](const http::RequestHead &head) {
        if (head.target.startsWith("/functions/v1/")) {
            return functions->checkHead(head);
        }
        // For example PUT /storage/v1/object/avatars/a.png gets storageMaxBytes, while POST
        // /storage/v1/object/sign/... or a GET gets requestMaxBytes.
        const bool upload = (head.method == "POST" || head.method == "PUT")
                            && head.target.startsWith("/storage/v1/object/")
                            && !head.target.startsWith("/storage/v1/object/sign/");
        return http::HeadVerdict{upload ? uploads : others, std::nullopt};
    };
}

QString ServerApp::baseUrl() const
{
    // Works on a copy so that the port actually bound, not the configured one, goes into the URL.
    auto config = m_config;
    config.listenPort = m_port;
    return config.listenUrl();
}

void ServerApp::addJob(BackgroundJob job)
{
    // Ignored while m_jobs is null: before start() and on every worker.
    if (m_jobs) {
        m_jobs->add(std::move(job));
    }
}

QStringList ServerApp::backgroundJobs() const { return m_jobs ? m_jobs->names() : QStringList(); }

namespace {

// Every area of the service. A new area adds one line here.
void registerAreas(ServerContext server)
{
    registerHealthRoutes(server);
    registerAuthRoutes(server);
    rest::registerRestRoutes(server);
    functions::account::registerAccountFunctions(server);
    functions::bulkmail::registerBulkEmail(server);
    functions::contract::registerContractFunctions(server);
    functions::nilo::registerNilo(server);
    payments::registerPayments(server);
    registerStorageRoutes(server);
    registerMediaRoutes(server);
}

} // namespace

void ServerApp::registerRoutes()
{
    functions::FunctionRegistry *functions = m_functions.get();
    // The whole function prefix is routed to the registry before any area registers, so the
    // functions areas add are served through this one route.
    m_router.area(QString(functions::FunctionRegistry::kPathPrefix),
                  [functions](http::HttpRequest request) { return functions->handle(std::move(request)); });
    registerAreas(context());
}

} // namespace lumivra
