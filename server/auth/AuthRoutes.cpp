/*
 * Wires the /auth/v1 endpoints onto the router, with most handlers wrapped so failures still
 * answer in the auth error shape. The sign-in and recovery services are made once per registration
 * and shared by the lambdas that capture them. Each wrapped reply passes through withRetryAfter,
 * which changes only 429 answers.
 */
#include "auth/AuthRoutes.h"

#include "auth/AuthReplies.h"
#include "auth/AuthService.h"
#include "auth/RecoveryService.h"
#include "config/ServerConfig.h"
#include "db/DbError.h"
#include "http/Router.h"

#include <algorithm>

#include <memory>

namespace lumivra {

namespace {

// A refusal for too many attempts says when to come back: at the latest when
// the limiter's window has passed.
http::HttpResponse withRetryAfter(http::HttpResponse response, int windowSeconds)
{
    // A handler's own Retry-After wins; the header is added only to a 429 that lacks one. A window
    // of 60 gives 60, and 0 or less still gives 1.
    if (response.status == 429 && response.header("Retry-After").isEmpty()) {
        response.withHeader("Retry-After", QByteArray::number(std::max(1, windowSeconds)));
    }
    return response;
}

QCoro::Task<http::HttpResponse> retryAfterOn(QCoro::Task<http::HttpResponse> task, int windowSeconds)
{
    co_return withRetryAfter(co_await task, windowSeconds);
}

// Unexpected failures still answer in the /auth/v1 error shape: 503 while the
// database cannot be reached (the client may retry), 500 otherwise.
QCoro::Task<http::HttpResponse> guarded(QCoro::Task<http::HttpResponse> task, int windowSeconds)
{
    // Each catch branch fills it; an exception not derived from std::exception is not caught and
    // leaves the coroutine.
    std::optional<http::HttpResponse> response;
    try {
        response = co_await task;
    } catch (const auth::AuthError &error) {
        response = auth::authErrorReply(error);
    } catch (const db::DbError &error) {
        // An empty SQLSTATE, class 08 connection errors, 57P01 (admin shutdown) and 57P03 (cannot
        // connect now) count as the database being out of reach; any other state is a 500.
        const bool unreachable = error.sqlState.isEmpty() || error.sqlState.startsWith(QLatin1String("08"))
                                 || error.sqlState == QLatin1String("57P01") || error.sqlState == QLatin1String("57P03");
        response = unreachable ? auth::authErrorReply(503, QStringLiteral("service_unavailable"),
                                                      QStringLiteral("The service is unavailable. Please try again."))
                               : auth::authErrorReply(500, QStringLiteral("unexpected_failure"),
                                                      QStringLiteral("Something went wrong. Please try again."));
    } catch (const std::exception &) {
        response = auth::authErrorReply(500, QStringLiteral("unexpected_failure"),
                                        QStringLiteral("Something went wrong. Please try again."));
    }
    // Successful replies pass through here too; only a 429 is changed.
    co_return withRetryAfter(std::move(*response), windowSeconds);
}

} // namespace

void registerAuthRoutes(ServerContext server)
{
    // Owned by the routes, which live as long as the router.
    auto auth = std::make_shared<auth::AuthService>(server);
    auto recovery = std::make_shared<auth::RecoveryService>(server);
    http::Router &router = server.router();
    // Read once at registration and captured by value in each route.
    const int window = server.config().authRateWindowSeconds;
    router.exact("POST", QStringLiteral("/auth/v1/signup"), [auth, window](http::HttpRequest r) { return guarded(auth->signUp(std::move(r)), window); });
    router.exact("POST", QStringLiteral("/auth/v1/token"), [auth, window](http::HttpRequest r) { return guarded(auth->token(std::move(r)), window); });
    router.exact("POST", QStringLiteral("/auth/v1/logout"), [auth, window](http::HttpRequest r) { return guarded(auth->logout(std::move(r)), window); });
    router.exact("GET", QStringLiteral("/auth/v1/user"), [auth, window](http::HttpRequest r) { return guarded(auth->user(std::move(r)), window); });
    router.exact("PUT", QStringLiteral("/auth/v1/user"), [auth, window](http::HttpRequest r) { return guarded(auth->updateUser(std::move(r)), window); });
    router.exact("POST", QStringLiteral("/auth/v1/recover"),
                 [recovery, window](http::HttpRequest r) { return guarded(recovery->recover(std::move(r)), window); });
    const QString resetPath(auth::RecoveryService::kResetPath);
    // The reset page is served without guarded() and without Retry-After.
    router.exact("GET", resetPath, [recovery](http::HttpRequest r) { return recovery->resetPage(std::move(r)); });
    // The reset form gets Retry-After on a 429 but no guarded(), so its exceptions are not turned
    // into auth error bodies here.
    router.exact("POST", resetPath, [recovery, window](http::HttpRequest r) {
        return retryAfterOn(recovery->resetSubmit(std::move(r)), window);
    });
}

} // namespace lumivra
