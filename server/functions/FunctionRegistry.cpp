/*
 * Maps function names under /functions/v1/ to handlers and serves calls to them. admit does the
 * checks shared by checkHead and handle: verify the caller, look up the name and enforce sign-in.
 * checkHead applies them to a request head to pick a body limit. handle then checks the session,
 * parses the JSON body, runs the handler and turns its result or exception into a JSON response.
 */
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
    // insert replaces any handler already registered under the same name.
    m_functions.insert(name, Entry{std::move(handler), options});
}

const FunctionRegistry::Entry *FunctionRegistry::admit(const http::HttpRequest &request,
                                                       std::optional<auth::Caller> *caller,
                                                       http::HttpResponse *refusal) const
{
    // The caller is resolved before the name is looked up, so a bad token gets 401 even for an
    // unknown function.
    auto callerResult = auth::resolveCaller(request, m_server.config().jwtSecret, QDateTime::currentSecsSinceEpoch());
    if (!callerResult.caller) {
        *refusal = http::HttpResponse::error(401, callerResult.error);
        return nullptr;
    }
    // For /functions/v1/resolve-code the name is resolve-code; /functions/v1/a/b gives a/b, which
    // is refused below as 404.
    const QString name = request.path.mid(kPathPrefix.size());
    const auto found = m_functions.constFind(name);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || found == m_functions.cend()) {
        *refusal = http::HttpResponse::error(404, QStringLiteral("Function not found"));
        return nullptr;
    }
    if (!found->options.allowAnonymous && !callerResult.caller->isSignedIn()) {
        *refusal = http::HttpResponse::error(401, QStringLiteral("Sign in required"));
        return nullptr;
    }
    *caller = std::move(callerResult.caller);
    return &*found;
}

http::HeadVerdict FunctionRegistry::checkHead(const http::RequestHead &head) const
{
    http::HttpRequest request;
    request.method = head.method;
    request.url = QUrl::fromEncoded(head.target);
    request.path = request.url.path(QUrl::FullyDecoded);
    request.headers = head.headers;
    std::optional<auth::Caller> caller;
    http::HttpResponse refusal;
    const Entry *entry = admit(request, &caller, &refusal);
    if (entry == nullptr) {
        return {0, std::move(refusal)};
    }
    // A maxBodyBytes of 0 or less falls back to the server-wide requestMaxBytes; a refusal carries
    // limit 0.
    const qint64 limit = entry->options.maxBodyBytes > 0 ? entry->options.maxBodyBytes : m_server.config().requestMaxBytes;
    return {limit, std::nullopt};
}

QCoro::Task<http::HttpResponse> FunctionRegistry::handle(http::HttpRequest request)
{
    std::optional<auth::Caller> caller;
    http::HttpResponse refusal;
    const Entry *found = admit(request, &caller, &refusal);
    if (found == nullptr) {
        co_return refusal;
    }
    // A copy: the registry may change while this call is suspended.
    const Entry entry = *found;
    // Only a Live session goes on; Ended gives 401 and Unavailable gives 503, before the body is
    // even parsed.
    switch (co_await m_server.sessions().check(*caller)) {
    case auth::SessionGate::Verdict::Ended:
        co_return http::HttpResponse::error(401, QStringLiteral("Your session has ended. Please sign in again."));
    case auth::SessionGate::Verdict::Unavailable:
        co_return http::HttpResponse::error(503, QStringLiteral("The service is unavailable. Please try again."));
    case auth::SessionGate::Verdict::Live:
        break;
    }
    // A blank or whitespace-only body becomes an empty object; a parsed body is kept as an array
    // or else as an object.
    QJsonValue body = QJsonObject();
    if (!request.body.trimmed().isEmpty()) {
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            co_return http::HttpResponse::error(400, QStringLiteral("Invalid JSON body"));
        }
        body = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }

    FunctionContext context(m_server, *caller, std::move(body), std::move(request));
    std::optional<FunctionResult> result;
    try {
        // The context is moved into the handler. Each FunctionError, AuthError, DbError or other
        // std::exception is caught, so a failing handler still yields a JSON response with a
        // status.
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
    // Retry-After is added only for a positive value, whether the handler's result or a
    // FunctionError set it.
    if (result->retryAfterSeconds > 0) {
        response.withHeader("Retry-After", QByteArray::number(result->retryAfterSeconds));
    }
    co_return response;
}

} // namespace lumivra::functions
