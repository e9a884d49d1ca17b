/*
 * Wraps a TestServer with helpers that send JSON requests to the /auth/v1 routes and read the
 * replies. Each request carries an apikey header holding the anon key, which is built from the
 * server's configured JWT secret. It also carries an Authorization bearer: the caller's token, or
 * that same anon key when no token is given. The sign-up, sign-in and refresh helpers build the
 * JSON bodies those routes take, and the static helpers pull string fields and the access token
 * out of a reply.
 */
#pragma once

#include "support/TestServer.h"

#include "auth/Jwt.h"

#include <QJsonObject>

namespace lumivra::testing {

// Talks to /auth/v1 of a TestServer the way a Supabase-style client does.
class AuthTestClient {
public:
    // Holds only a reference, so the TestServer must outlive the client.
    explicit AuthTestClient(TestServer &server) : m_server(server) {}

    // Recomputed from the config on each call, so it follows whatever secret the server holds at
    // that moment.
    [[nodiscard]] QByteArray anonKey() const { return auth::Jwt::anonKey(m_server.app().config().jwtSecret); }

    HttpResult post(const QString &path, const QJsonObject &body, const QByteArray &token = {})
    {
        return m_server.request("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), headers(token));
    }
    HttpResult put(const QString &path, const QJsonObject &body, const QByteArray &token)
    {
        return m_server.request("PUT", path, QJsonDocument(body).toJson(QJsonDocument::Compact), headers(token));
    }
    HttpResult get(const QString &path, const QByteArray &token) { return m_server.get(path, headers(token)); }

    HttpResult signUp(const QString &email, const QString &password)
    {
        return post(QStringLiteral("/auth/v1/signup"),
                    QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
    }
    HttpResult signIn(const QString &email, const QString &password)
    {
        return post(QStringLiteral("/auth/v1/token?grant_type=password"),
                    QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
    }
    HttpResult refresh(const QString &refreshToken)
    {
        return post(QStringLiteral("/auth/v1/token?grant_type=refresh_token"),
                    QJsonObject{{QStringLiteral("refresh_token"), refreshToken}});
    }

    // Gives an empty string when the body is not an object or the key is missing or not a string,
    // as QJsonValue::toString does for those.
    static QString field(const HttpResult &reply, const char *key)
    {
        return reply.json().object().value(QLatin1String(key)).toString();
    }
    static QByteArray accessToken(const HttpResult &reply) { return field(reply, "access_token").toLatin1(); }

private:
    QList<QPair<QByteArray, QByteArray>> headers(const QByteArray &token) const
    {
        QList<QPair<QByteArray, QByteArray>> list{{"apikey", anonKey()}};
        // An empty token falls back to the anon key, so calls without a user still send a bearer
        // header.
        list.append({"Authorization", "Bearer " + (token.isEmpty() ? anonKey() : token)});
        return list;
    }

    TestServer &m_server;
};

} // namespace lumivra::testing
