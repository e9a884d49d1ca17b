/*
 * Creates one StorageApi, routes every request under /storage/v1/ to its handle, and schedules its
 * reconcile at start and hourly.
 */
#include "storage/StorageRoutes.h"

#include "http/Router.h"
#include "storage/StorageApi.h"

namespace lumivra {

void registerStorageRoutes(ServerContext server)
{
    // A shared pointer captured by both lambdas, so the api lives as long as the route or the job
    // holds it.
    auto api = std::make_shared<storage::StorageApi>(server.config(), server.pool());
    api->checkSessionsWith(&server.sessions());
    server.router().area(QStringLiteral("/storage/v1/"),
                         [api](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
                             co_return co_await api->handle(std::move(request));
                         });
    // Rows removed by other tables' cascades leave files behind until a reconciliation.
    server.addJob({.name = QStringLiteral("storage reconciliation"),
                   .interval = std::chrono::hours(1),
                   .run = [api]() -> QCoro::Task<void> { co_await api->reconcile(); },
                   .atStart = true});
}

} // namespace lumivra
