/*
 * Turns a request's bearer token into a Caller: Jwt::verify checks signature and times, then the
 * claims must carry an allowed role, a canonical UUID subject and, for user tokens, the
 * authenticated audience. Each refusal returns an empty caller with a readable reason for a 401.
 */
#include "auth/Caller.h"

#include "auth/Jwt.h"

#include <QJsonDocument>
#include <QUuid>

namespace lumivra::auth {

CallerResult resolveCaller(const http::HttpRequest &request, const QByteArray &jwtSecret, qint64 nowSeconds)
{
    const QByteArray token = request.bearerToken();
    if (token.isEmpty()) {
        return {std::nullopt, QStringLiteral("No API key found in request")};
    }
    const Jwt::Verified verified = Jwt::verify(token, jwtSecret, nowSeconds);
    if (!verified.claims) {
        // Malformed, bad-signature and not-yet-valid tokens all read Invalid JWT.
        switch (verified.failure) {
        case Jwt::Failure::Expired:
            return {std::nullopt, QStringLiteral("JWT expired")};
        case Jwt::Failure::BadAlgorithm:
            return {std::nullopt, QStringLiteral("JWT algorithm not allowed")};
        default:
            return {std::nullopt, QStringLiteral("Invalid JWT")};
        }
    }
    Caller caller;
    caller.claims = *verified.claims;
    // Serialised once here so transactions run as this caller reuse the text.
    caller.claimsJson = QJsonDocument(caller.claims).toJson(QJsonDocument::Compact);
    caller.role = caller.claims.value(QStringLiteral("role")).toString();
    if (caller.role != QLatin1String("anon") && caller.role != QLatin1String("authenticated")
        && caller.role != QLatin1String("service_role")) {
        return {std::nullopt, QStringLiteral("Invalid JWT role")};
    }
    caller.userId = caller.claims.value(QStringLiteral("sub")).toString();
    caller.email = caller.claims.value(QStringLiteral("email")).toString();
    if (caller.role == QLatin1String("authenticated") && caller.userId.isEmpty()) {
        return {std::nullopt, QStringLiteral("Invalid JWT: no subject")};
    }
    // Users are known by UUID; any other subject names nobody.
    if (!caller.userId.isEmpty()) {
        const QUuid subject = QUuid::fromString(caller.userId);
        // The round trip demands canonical form: fromString also accepts a braced UUID, which
        // fails the comparison, while upper-case hex passes because only the subject is
        // lower-cased.
        if (subject.isNull() || subject.toString(QUuid::WithoutBraces) != caller.userId.toLower()) {
            return {std::nullopt, QStringLiteral("Invalid JWT: bad subject")};
        }
    }
    // A user's token is issued for this audience only.
    if (caller.role == QLatin1String("authenticated")
        && caller.claims.value(QStringLiteral("aud")) != QJsonValue(QStringLiteral("authenticated"))) {
        return {std::nullopt, QStringLiteral("Invalid JWT: bad audience")};
    }
    return {caller, {}};
}

} // namespace lumivra::auth
