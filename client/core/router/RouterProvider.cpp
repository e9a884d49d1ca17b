#include "core/router/RouterProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/network/RouterRefreshSignal.h"
#include "core/router/AppRoutes.h"
#include "core/router/RedirectRule.h"
#include "core/state/ProviderRegistry.h"

namespace lumivra {

namespace {
QCoro::Task<std::optional<QString>> redirectWithBackend(QString location)
{
    SupabaseRedirectBackend backend;
    co_return co_await evaluateRedirect(location, backend);
}
} // namespace

AppRouter &routerProvider()
{
    return ProviderRegistry::provide<AppRouter>("router", [] {
        auto *router = new AppRouter(appRoutes(), &redirectWithBackend, 5, QStringLiteral("/"));
        // A stored session sends its user home, which needs their profile: the
        // landing page shows meanwhile if that read is slow, never an empty window.
        router->showWhileDeciding(QStringLiteral("/"), 150);
        auto *refresh = new RouterRefreshSignal(authStateChangesProvider(), router);
        QObject::connect(refresh, &Notifier::changed, router, &AppRouter::refresh);
        return router;
    });
}

} // namespace lumivra
