#include "app/HealthRoutes.h"

#include "app/ServerApp.h"
#include "db/DbError.h"

#include <QJsonObject>

namespace lumivra {

void registerHealthRoutes(ServerApp &app)
{
    db::PgPool *pool = &app.pool();
    app.router().exact("GET", QStringLiteral("/health"),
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
