#include "storage/StorageRoutes.h"

#include "app/ServerApp.h"
#include "storage/StorageApi.h"

namespace lumivra {

std::shared_ptr<storage::StorageApi> registerStorageRoutes(ServerApp &app)
{
    auto api = std::make_shared<storage::StorageApi>(app.config(), app.pool());
    app.router().area(QStringLiteral("/storage/v1/"),
                      [api](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
                          co_return co_await api->handle(std::move(request));
                      });
    return api;
}

} // namespace lumivra
