#include "functions/FunctionRegistry.h"

#include "config/ServerConfig.h"
#include "auth/AuthError.h"
#include "auth/SessionGate.h"
#include "db/DbError.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

namespace lumivra::functions {

void FunctionRegistry::add(const QString &name, FunctionHandler handler, FunctionOptions options)
{
    m_functions.insert(name, Entry{std::move(handler), options});
}

QCoro::Task<http::HttpResponse> FunctionRegistry::handle(http::HttpRequest request)
{
    const auto callerResult = auth::resolveCaller(request, m_server.config().jwtSecret,
                                                  QDateTime::currentSecsSinceEpoch());
    if (!callerResult.caller) {
        co_return http::HttpResponse::error(401, callerResult.error);
    }
    switch (co_await m_server.sessions().check(*callerResult.caller)) {
    case auth::SessionGate::Verdict::Ended:
        co_return http::HttpResponse::error(401, QStringLiteral("Your session has ended. Please sign in again."));
    case auth::SessionGate::Verdict::Unavailable:
        co_return http::HttpResponse::error(503, QStringLiteral("The service is unavailable. Please try again."));
    case auth::SessionGate::Verdict::Live:
        break;
    }
    const QString name = request.path.mid(kPathPrefix.size());
    const auto found = m_functions.constFind(name);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || found == m_functions.cend()) {
        co_return http::HttpResponse::error(404, QStringLiteral("Function not found"));
    }
    // A copy: the registry may change while this call is suspended.
    const Entry entry = *found;
    if (!entry.options.allowAnonymous && !callerResult.caller->isSignedIn()) {
        co_return http::HttpResponse::error(401, QStringLiteral("Sign in required"));
    }
    QJsonValue body = QJsonObject();
    if (!request.body.trimmed().isEmpty()) {
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            co_return http::HttpResponse::error(400, QStringLiteral("Invalid JSON body"));
        }
        body = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }

    FunctionContext context(m_server, *callerResult.caller, std::move(body), std::move(request));
    std::optional<FunctionResult> result;
    try {
        result = co_await entry.handler(std::move(context));
    } catch (const FunctionError &error) {
        result = FunctionResult::error(error.status, error.message);
        result->retryAfterSeconds = error.retryAfterSeconds;
    } catch (const auth::AuthError &error) {
        result = FunctionResult::error(error.status, error.message);
    } catch (const db::DbError &error) {
        result = error.sqlState == QLatin1String("P0001")
                     ? FunctionResult::error(400, error.message)
                     : FunctionResult::error(500, QStringLiteral("Internal server error"));
    } catch (const std::exception &) {
        result = FunctionResult::error(500, QStringLiteral("Internal server error"));
    }
    http::HttpResponse response = http::HttpResponse::json(result->status, result->body);
    if (result->retryAfterSeconds > 0) {
        response.withHeader("Retry-After", QByteArray::number(result->retryAfterSeconds));
    }
    co_return response;
}

} // namespace lumivra::functions
