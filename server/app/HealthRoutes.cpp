/*
 * Adds GET /health. The handler borrows a pool connection and runs select 1. It answers 200 with
 * status ok, or 503 with status degraded and database unavailable if either step throws DbError.
 */
#include "app/HealthRoutes.h"

#include "db/PgPool.h"
#include "http/Router.h"
#include "db/DbError.h"

#include <QJsonObject>

namespace lumivra {

void registerHealthRoutes(ServerContext server)
{
    // The handler captures only this pointer, not the ServerContext copy, which ends when
    // registration returns.
    db::PgPool *pool = &server.pool();
    server.router().exact("GET", QStringLiteral("/health"),
                       [pool](http::HttpRequest) -> QCoro::Task<http::HttpResponse> {
                           bool databaseOk = true;
                           try {
                               auto lease = co_await pool->acquire();
                               co_await lease->exec("select 1");
                           } catch (const db::DbError &) {
                               databaseOk = false;
                           }
                           co_return http::HttpResponse::json(
                               databaseOk ? 200 : 503,
                               QJsonObject{{QStringLiteral("status"),
                                            databaseOk ? QStringLiteral("ok") : QStringLiteral("degraded")},
                                           {QStringLiteral("database"),
                                            databaseOk ? QStringLiteral("ok") : QStringLiteral("unavailable")}});
                       });
}

} // namespace lumivra
