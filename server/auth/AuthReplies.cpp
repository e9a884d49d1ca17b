/*
 * Builds the /auth/v1 error body and the address key that the rate limits count by.
 */
#include "auth/AuthReplies.h"

#include "http/HttpRequest.h"

#include <QJsonObject>

namespace lumivra::auth {

http::HttpResponse authErrorReply(int status, const QString &errorCode, const QString &message,
                                  const QString &oauthError)
{
    // With no OAuth code, "error" repeats errorCode, e.g. weak_password appears in both fields.
    return http::HttpResponse::json(
        status, QJsonObject{{QStringLiteral("code"), status},
                            {QStringLiteral("error_code"), errorCode},
                            {QStringLiteral("msg"), message},
                            {QStringLiteral("error"), oauthError.isEmpty() ? errorCode : oauthError},
                            {QStringLiteral("error_description"), message}});
}

http::HttpResponse authErrorReply(const AuthError &error, const QString &oauthError)
{
    return authErrorReply(error.status, error.errorCode, error.message, oauthError);
}

QString clientKey(const http::HttpRequest &request)
{
    bool isV4 = false;
    const quint32 v4 = request.remoteAddress.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : request.remoteAddress.toString();
}

} // namespace lumivra::auth
