/*
 * Builds compact JSON bodies for the fake server, including an authentication session answer whose
 * expiry and user are derived from the arguments.
 */
#include "support/FakeBackend.h"

#include <QDateTime>
#include <QJsonDocument>

namespace lumivra::testing {

QByteArray toJson(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QByteArray sessionJson(const QString &userId, qint64 expiresIn, const QString &accessToken, const QString &refreshToken)
{
    return toJson(QJsonObject{
        {QStringLiteral("access_token"), accessToken},
        {QStringLiteral("refresh_token"), refreshToken},
        {QStringLiteral("token_type"), QStringLiteral("bearer")},
        {QStringLiteral("expires_in"), expiresIn},
        {QStringLiteral("expires_at"), QDateTime::currentSecsSinceEpoch() + expiresIn},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), userId},
                                             {QStringLiteral("email"), userId + QStringLiteral("@example.com")}}},
    });
}

} // namespace lumivra::testing
