#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace lumivra {

class ServerApp;
namespace auth {
struct RateLimits;
class SessionGate;
}
namespace config {
struct ServerConfig;
}
namespace db {
class PgPool;
}
namespace functions {
class FunctionRegistry;
}
namespace http {
class Router;
}
namespace mail {
class MailProvider;
}

// Work that runs in the background, once per server process (on the thread
// that listens), never once per request thread. A round still running when the
// next is due is skipped; a failure is logged and the next round tries again.
struct BackgroundJob {
    QString name; // for the log
    std::chrono::milliseconds interval{0};
    std::function<QCoro::Task<void>()> run;
    // Also runs once before the server accepts requests; a failure then stops the start.
    bool atStart = false;
};

// What an area gets to register itself (see registerAreas in app/ServerApp.cpp):
//
//   void registerPaymentFunctions(ServerContext server)
//   {
//       auto provider = std::make_shared<const PaymentProvider>(server.config());
//       server.functions().add(QStringLiteral("checkout"),
//           [provider](functions::FunctionContext ctx) { return checkout(std::move(ctx), provider); });
//       server.addJob({.name = QStringLiteral("expire checkouts"), .interval = std::chrono::hours(1),
//                      .run = [pool = &server.pool()] { return expireCheckouts(*pool); }});
//   }
//
// Every request thread registers its own copy of each area, so anything an area
// keeps must belong to that thread (capture it in the handlers, or parent it to
// owner()). Nothing another server instance needs may live only in memory.
// Cheap to copy.
class ServerContext final {
public:
    explicit ServerContext(ServerApp &app) : m_app(&app) {}

    [[nodiscard]] const config::ServerConfig &config() const;
    // This request thread's share of the database pool.
    [[nodiscard]] db::PgPool &pool() const;
    [[nodiscard]] http::Router &router() const;
    // Server functions under /functions/v1/ (see functions/FunctionRegistry.h).
    [[nodiscard]] functions::FunctionRegistry &functions() const;
    [[nodiscard]] mail::MailProvider &mail() const;
    // The /auth/v1 rate limits, shared by every request thread.
    [[nodiscard]] const std::shared_ptr<auth::RateLimits> &rateLimits() const;
    // This request thread's check of access tokens against ended sessions.
    [[nodiscard]] auth::SessionGate &sessions() const;
    // Where clients reach this server: LUMIVRA_PUBLIC_URL, else the listening address.
    [[nodiscard]] QString publicUrl() const;
    // Parent for objects that live as long as this request thread's server.
    [[nodiscard]] QObject *owner() const;
    // Registers a background job; kept only by the thread that listens.
    void addJob(BackgroundJob job) const;

private:
    ServerApp *m_app;
};

} // namespace lumivra
