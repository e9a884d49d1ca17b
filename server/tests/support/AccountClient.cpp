/*
 * Drives a TestServer's auth and function endpoints the way an outside client would. Every request
 * sends the anon key, derived from the server's own JWT secret, as `apikey`, and also as the
 * bearer unless a user token is given. signUpAccount creates a bare account and returns its id and
 * access token. signUp builds on it by calling the agent-code-resolve function as that new user to
 * give the account a profile. Failed steps throw std::runtime_error carrying the reply body, so a
 * test stops at the first broken step.
 */
#include "support/AccountClient.h"

#include "auth/Jwt.h"

#include <QJsonDocument>

#include <stdexcept>

namespace lumivra::testing {

// Recomputed on every call from the running server's config, so it always matches whatever secret
// `adjust` may have set.
QByteArray AccountClient::anonKey() const { return auth::Jwt::anonKey(m_server.app().config().jwtSecret); }

SignedIn AccountClient::signUpAccount(const QString &email, const QString &password)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("email"), email},
                                                      {QStringLiteral("password"), password}})
                                .toJson(QJsonDocument::Compact);
    // No user exists yet, so both `apikey` and the bearer carry the anon key.
    const HttpResult reply = m_server.request("POST", QStringLiteral("/auth/v1/signup"), body,
                                              {{"apikey", anonKey()}, {"Authorization", "Bearer " + anonKey()}});
    const QJsonObject answer = reply.json().object();
    if (reply.status != 200) {
        throw std::runtime_error("sign-up failed: " + reply.body.toStdString());
    }
    // Missing fields yield an empty id or token rather than an error. The token becomes Latin-1
    // bytes because it is later sent as a header value.
    return {answer.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")).toString(),
            answer.value(QStringLiteral("access_token")).toString().toLatin1(), email};
}

SignedIn AccountClient::signUp(const QString &name, const QString &role, const QJsonObject &extra)
{
    const SignedIn user = signUpAccount(name.toLower() + QStringLiteral("@example.test"));
    QJsonObject body{{QStringLiteral("user_id"), user.id},       {QStringLiteral("role"), role},
                     {QStringLiteral("display_name"), name},     {QStringLiteral("email"), user.email},
                     {QStringLiteral("agent_code"), QJsonValue()}, {QStringLiteral("language"), QStringLiteral("en")}};
    // Keys in `extra` replace the defaults above, e.g. {"language": "de"} overrides "en" and any
    // new key is added.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        body.insert(it.key(), it.value());
    }
    // Sent with the new user's token, so the function runs as that user and not as anon.
    const HttpResult reply = call(QStringLiteral("agent-code-resolve"), body, user.token);
    if (reply.status != 200) {
        throw std::runtime_error("agent-code-resolve failed: " + reply.body.toStdString());
    }
    return user;
}

// Only the status comes back and nothing is thrown, so tests can assert on rejected sign-ins.
int AccountClient::signInStatus(const QString &email, const QString &password)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("email"), email},
                                                      {QStringLiteral("password"), password}})
                                .toJson(QJsonDocument::Compact);
    return m_server
        .request("POST", QStringLiteral("/auth/v1/token?grant_type=password"), body,
                 {{"apikey", anonKey()}, {"Authorization", "Bearer " + anonKey()}})
        .status;
}

HttpResult AccountClient::call(const QString &name, const QJsonObject &body, const QByteArray &token)
{
    return m_server.request("POST", QStringLiteral("/functions/v1/") + name,
                            QJsonDocument(body).toJson(QJsonDocument::Compact),
                            {{"apikey", anonKey()}, {"Authorization", "Bearer " + (token.isEmpty() ? anonKey() : token)}});
}

// Empty when the body is not JSON or has no string "error" field.
QString AccountClient::error(const HttpResult &reply)
{
    return reply.json().object().value(QStringLiteral("error")).toString();
}

} // namespace lumivra::testing
