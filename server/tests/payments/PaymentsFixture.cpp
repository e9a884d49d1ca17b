/*
 * Implements the PaymentsFixture helpers, which call functions with a user's token and drive the
 * sandbox checkout by POSTing to a checkout URL's path plus /pay or /cancel. Other helpers create
 * a child through parent-add-child, move the sandbox clock, and post signed events to the webhook.
 * The sandbox secret is derived from the server's jwtSecret, so events signed with it are accepted
 * while other secrets can be tried against it.
 */
#include "PaymentsFixture.h"

#include "CoroSync.h"
#include "payments/SandboxPaymentProvider.h"
#include "payments/WebhookSignature.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>

namespace lumivra::testing {

HttpResult PaymentsFixture::call(const QString &function, const QJsonObject &body, const SignedIn &user)
{
    return accounts.call(function, body, user.token);
}

QString PaymentsFixture::checkoutUrl(const QString &function, const QJsonObject &body, const SignedIn &user)
{
    // If the call is refused, the EXPECT fails and the returned url is empty.
    const HttpResult reply = call(function, body, user);
    EXPECT_EQ(reply.status, 200) << reply.body.constData();
    return reply.json().object().value(QStringLiteral("url")).toString();
}

// Only the path is kept, so the page requests go to this test server whatever host the URL names.
QString PaymentsFixture::pathOf(const QString &url) { return QUrl(url).path(); }

HttpResult PaymentsFixture::pay(const QString &url, const QString &email)
{
    const QByteArray form = email.isEmpty() ? QByteArray() : "email=" + QUrl::toPercentEncoding(email);
    return server.request("POST", pathOf(url) + QStringLiteral("/pay"), form,
                          {{"Content-Type", "application/x-www-form-urlencoded"}});
}

HttpResult PaymentsFixture::abandon(const QString &url)
{
    return server.request("POST", pathOf(url) + QStringLiteral("/cancel"), {},
                          {{"Content-Type", "application/x-www-form-urlencoded"}});
}

SignedIn PaymentsFixture::childOf(const SignedIn &parent, const QString &name)
{
    const QString email = name.toLower() + QStringLiteral("@kids.test");
    const HttpResult reply = accounts.call(QStringLiteral("parent-add-child"),
                                           QJsonObject{{QStringLiteral("parent_id"), parent.id},
                                                       {QStringLiteral("mode"), QStringLiteral("create")},
                                                       {QStringLiteral("child_name"), name},
                                                       {QStringLiteral("child_email"), email},
                                                       {QStringLiteral("child_password"), QStringLiteral("password1")}},
                                           parent.token);
    EXPECT_EQ(reply.status, 200) << reply.body.constData();
    // The child's id is read from profiles by that e-mail rather than from the reply, and no token
    // is set.
    return {scalar("select id from profiles where email = '" + email + "'"), {}, email};
}

QByteArray PaymentsFixture::sandboxSecret() const
{
    // app() is not const, hence the const_cast; the secret is derived from the server's jwtSecret.
    return payments::sandboxWebhookSecret(const_cast<TestServer &>(server).app().config().jwtSecret);
}

void PaymentsFixture::advanceClockBy(int days)
{
    const QString base = server.app().baseUrl();
    // A separate provider runs on the server's pool and base URL, and runSync blocks until
    // advanceClock has finished.
    payments::SandboxPaymentProvider sandbox(server.app().pool(), [base] { return base; }, sandboxSecret());
    runSync(sandbox.advanceClock(QDateTime::currentDateTimeUtc().addDays(days)));
}

HttpResult PaymentsFixture::sendEvent(const QJsonObject &event, const QByteArray &secret, qint64 signedAt)
{
    const QByteArray body = QJsonDocument(event).toJson(QJsonDocument::Compact);
    // A signedAt of 0 means now; any other value signs the event at that time instead.
    const qint64 at = signedAt == 0 ? QDateTime::currentSecsSinceEpoch() : signedAt;
    // The signature is computed over the exact compact bytes that are sent, so the body must not
    // be serialized again.
    return server.request("POST", QStringLiteral("/payments/v1/webhook"), body,
                          {{"Stripe-Signature", payments::signatureHeader(body, secret, at)},
                           {"Content-Type", "application/json"}});
}

QJsonObject event(const QString &id, const QString &type, qint64 created, const QJsonObject &object)
{
    // The payload goes under data.object, inside the event envelope.
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("object"), QStringLiteral("event")},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("created"), created},
                       {QStringLiteral("data"), QJsonObject{{QStringLiteral("object"), object}}}};
}

} // namespace lumivra::testing
