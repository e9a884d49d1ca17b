#pragma once

#include "support/AccountClient.h"

#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

namespace lumivra::testing {

// A server over its own database with people to buy things, and helpers to
// walk through the sandbox's pages and to send signed payment events.
class PaymentsFixture : public ::testing::Test {
protected:
    explicit PaymentsFixture(const std::function<void(config::ServerConfig &)> &adjust = {})
        : server(adjust), accounts(server)
    {
    }

    QString scalar(const QString &sql) { return server.database().scalar(sql.toUtf8()); }
    QString tierOf(const SignedIn &user) { return scalar("select tier from profiles where id = '" + user.id + "'"); }
    QString codeOf(const SignedIn &user)
    {
        return scalar("select unique_code from profiles where id = '" + user.id + "'");
    }

    // A function answer and its "url" (empty when refused).
    HttpResult call(const QString &function, const QJsonObject &body, const SignedIn &user);
    QString checkoutUrl(const QString &function, const QJsonObject &body, const SignedIn &user);
    static QString pathOf(const QString &url);
    // Presses "Pay" (with an e-mail when the page asks for one) or "Cancel".
    HttpResult pay(const QString &url, const QString &email = {});
    HttpResult abandon(const QString &url);
    // A student parent's child created by the parent.
    SignedIn childOf(const SignedIn &parent, const QString &name);

    // Sends an event signed with `secret` at `signedAt` (now when 0) to the webhook.
    HttpResult sendEvent(const QJsonObject &event, const QByteArray &secret, qint64 signedAt = 0);
    [[nodiscard]] QByteArray sandboxSecret() const;
    // The sandbox's clock moved to `now` + `days`.
    void advanceClockBy(int days);

    TestServer server;
    AccountClient accounts;
};

// An event envelope as the payment service sends it.
QJsonObject event(const QString &id, const QString &type, qint64 created, const QJsonObject &object);

} // namespace lumivra::testing
