/*
 * Converts between the authentication service's JSON and AuthUser or AuthSession values. fromJson
 * rejects an answer that lacks an access token or a user id. toJson writes back the same keys, so
 * a stored session reads back through fromJson.
 */
#include "core/supabase/AuthSession.h"

namespace lumivra {

AuthUser AuthUser::fromJson(const QJsonObject &json)
{
    AuthUser user;
    user.id = json.value(QLatin1String("id")).toString();
    user.email = json.value(QLatin1String("email")).toString();
    // Keeping the whole object lets toJson return exactly what arrived, metadata included.
    user.raw = json;
    return user;
}

std::optional<AuthSession> AuthSession::fromJson(const QJsonObject &json, qint64 nowSeconds)
{
    const QString access = json.value(QLatin1String("access_token")).toString();
    const QJsonObject user = json.value(QLatin1String("user")).toObject();
    if (access.isEmpty() || user.value(QLatin1String("id")).toString().isEmpty()) {
        return std::nullopt;
    }
    AuthSession session;
    session.accessToken = access;
    session.refreshToken = json.value(QLatin1String("refresh_token")).toString();
    session.tokenType = json.value(QLatin1String("token_type")).toString(QStringLiteral("bearer"));
    session.expiresIn = json.value(QLatin1String("expires_in")).toInteger();
    session.expiresAt = json.value(QLatin1String("expires_at")).toInteger();
    // Example: expires_in 3600 with no expires_at at nowSeconds 1000 gives expiresAt 4600; with
    // neither field, expiresAt stays 0 and expiresWithin is always false.
    if (session.expiresAt <= 0 && session.expiresIn > 0) {
        session.expiresAt = nowSeconds + session.expiresIn;
    }
    session.user = AuthUser::fromJson(user);
    return session;
}

QJsonObject AuthSession::toJson() const
{
    return QJsonObject{
        {QStringLiteral("access_token"), accessToken},
        {QStringLiteral("refresh_token"), refreshToken},
        {QStringLiteral("token_type"), tokenType},
        {QStringLiteral("expires_in"), expiresIn},
        {QStringLiteral("expires_at"), expiresAt},
        {QStringLiteral("user"), user.toJson()},
    };
}

} // namespace lumivra
