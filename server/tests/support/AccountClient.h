#pragma once

#include "support/TestServer.h"

#include <QJsonObject>
#include <QString>

namespace lumivra::testing {

// A signed-up user of a TestServer: its id and access token.
struct SignedIn {
    QString id;
    QByteArray token;
    QString email;
};

// Signs people up through /auth/v1 and calls /functions/v1 as them.
class AccountClient {
public:
    explicit AccountClient(TestServer &server) : m_server(server) {}

    [[nodiscard]] QByteArray anonKey() const;

    // Sign-up plus "agent-code-resolve": an account with a profile of that role.
    SignedIn signUp(const QString &name, const QString &role, const QJsonObject &extra = {});
    // Sign-up only: an account without a profile.
    SignedIn signUpAccount(const QString &email, const QString &password = QStringLiteral("password1"));
    // Password sign-in; the status of the answer.
    int signInStatus(const QString &email, const QString &password);

    // Calls a function with the user's token, or the anon key when `token` is empty.
    HttpResult call(const QString &name, const QJsonObject &body, const QByteArray &token = {});

    static QString error(const HttpResult &reply);

private:
    TestServer &m_server;
};

} // namespace lumivra::testing
