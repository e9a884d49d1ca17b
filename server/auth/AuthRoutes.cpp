#include "auth/AuthRoutes.h"

#include "auth/AuthReplies.h"
#include "auth/AuthService.h"
#include "auth/RecoveryService.h"
#include "http/Router.h"

#include <memory>

namespace lumivra {

namespace {

// Unexpected failures (database down, ...) still answer in the /auth/v1 error shape.
QCoro::Task<http::HttpResponse> guarded(QCoro::Task<http::HttpResponse> task)
{
    std::optional<http::HttpResponse> response;
    try {
        response = co_await task;
    } catch (const auth::AuthError &error) {
        response = auth::authErrorReply(error);
    } catch (const std::exception &) {
        response = auth::authErrorReply(500, QStringLiteral("unexpected_failure"),
                                        QStringLiteral("Something went wrong. Please try again."));
    }
    co_return std::move(*response);
}

} // namespace

void registerAuthRoutes(ServerContext server)
{
    // Owned by the routes, which live as long as the router.
    auto auth = std::make_shared<auth::AuthService>(server);
    auto recovery = std::make_shared<auth::RecoveryService>(server);
    http::Router &router = server.router();
    router.exact("POST", QStringLiteral("/auth/v1/signup"), [auth](http::HttpRequest r) { return guarded(auth->signUp(std::move(r))); });
    router.exact("POST", QStringLiteral("/auth/v1/token"), [auth](http::HttpRequest r) { return guarded(auth->token(std::move(r))); });
    router.exact("POST", QStringLiteral("/auth/v1/logout"), [auth](http::HttpRequest r) { return guarded(auth->logout(std::move(r))); });
    router.exact("GET", QStringLiteral("/auth/v1/user"), [auth](http::HttpRequest r) { return guarded(auth->user(std::move(r))); });
    router.exact("PUT", QStringLiteral("/auth/v1/user"), [auth](http::HttpRequest r) { return guarded(auth->updateUser(std::move(r))); });
    router.exact("POST", QStringLiteral("/auth/v1/recover"),
                 [recovery](http::HttpRequest r) { return guarded(recovery->recover(std::move(r))); });
    const QString resetPath(auth::RecoveryService::kResetPath);
    router.exact("GET", resetPath, [recovery](http::HttpRequest r) { return recovery->resetPage(std::move(r)); });
    router.exact("POST", resetPath, [recovery](http::HttpRequest r) { return recovery->resetSubmit(std::move(r)); });
}

} // namespace lumivra
