#include "app/ServerApp.h"

#include "app/HealthRoutes.h"
#include "auth/AuthRoutes.h"
#include "db/Migrator.h"
#include "mail/MailProviders.h"

#include <stdexcept>

namespace lumivra {

ServerApp::ServerApp(config::ServerConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)),
      m_pool(std::make_unique<db::PgPool>(m_config.databaseUrl, m_config.dbPoolSize)),
      m_functions(std::make_unique<functions::FunctionRegistry>(*this)),
      m_mail(mail::makeMailProvider(m_config, *m_pool))
{
}

ServerApp::~ServerApp() = default;

QCoro::Task<void> ServerApp::start()
{
    {
        auto lease = co_await m_pool->acquire();
        co_await db::applyMigrations(*lease);
    }
    registerRoutes();
    m_http = std::make_unique<http::HttpServer>(m_router);
    m_port = m_http->listen(m_config.listenAddress, m_config.listenPort);
    if (m_port == 0) {
        throw std::runtime_error("Cannot listen on " + m_config.listenUrl().toStdString());
    }
}

QString ServerApp::baseUrl() const
{
    auto config = m_config;
    config.listenPort = m_port;
    return config.listenUrl();
}

void ServerApp::registerRoutes()
{
    registerHealthRoutes(*this);
    registerAuthRoutes(*this);
    functions::FunctionRegistry *functions = m_functions.get();
    m_router.area(QString(functions::FunctionRegistry::kPathPrefix),
                  [functions](http::HttpRequest request) { return functions->handle(std::move(request)); });
}

} // namespace lumivra
