#include "storage/StorageRoutes.h"

#include "app/ServerApp.h"
#include "storage/StorageApi.h"

#include <QTimer>

namespace lumivra {

namespace {

constexpr int kReconcileIntervalMs = 60 * 60 * 1000;

QCoro::Task<void> reconcileQuietly(std::shared_ptr<storage::StorageApi> api)
{
    try {
        co_await api->reconcile();
    } catch (const std::exception &) {
        // The next round tries again.
    }
}

} // namespace

std::shared_ptr<storage::StorageApi> registerStorageRoutes(ServerApp &app)
{
    auto api = std::make_shared<storage::StorageApi>(app.config(), app.pool());
    api->checkSessionsWith(&app.sessions());
    app.router().area(QStringLiteral("/storage/v1/"),
                      [api](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
                          co_return co_await api->handle(std::move(request));
                      });
    // Rows removed by other tables' cascades leave files behind until a reconciliation.
    auto *timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, timer, [api] { reconcileQuietly(api); });
    timer->start(kReconcileIntervalMs);
    return api;
}

} // namespace lumivra
