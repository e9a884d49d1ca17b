/*
 * Runs SmtpMailProvider against a FakeSmtpServer that records each accepted delivery with its
 * login, envelope and data. settingsFor turns the relay's port into settings through parseUrl and
 * copies the relay's expected credentials. A test therefore breaks the exchange only by changing
 * the relay or those settings before the provider is built. The tests cover PLAIN and LOGIN
 * authentication, failures that become MailError with nothing delivered, refusing to send
 * credentials unencrypted to a non-loopback host, relay URL parsing, and a password reset sent end
 * to end through a configured TestServer.
 */
#include "FakeSmtpServer.h"

#include "support/TestServer.h"

#include "mail/MailProvider.h"
#include "mail/SmtpMailProvider.h"
#include "auth/Jwt.h"

#include <QJsonObject>
#include <QNetworkInterface>

#include <gtest/gtest.h>

using lumivra::runSync;
using lumivra::mail::MailError;
using lumivra::mail::MailMessage;
using lumivra::mail::SmtpMailProvider;
using lumivra::testing::FakeSmtpServer;

namespace {

SmtpMailProvider::Settings settingsFor(const FakeSmtpServer &relay)
{
    QString error;
    // Parsing a URL, as the server configuration does, keeps the scheme and port handling under
    // test too.
    auto settings = SmtpMailProvider::parseUrl(QStringLiteral("smtp://127.0.0.1:%1").arg(relay.port()), &error);
    // EXPECT is used rather than ASSERT, because gtest's ASSERT macros only work in functions
    // returning void.
    EXPECT_TRUE(settings.has_value()) << qPrintable(error);
    settings->user = relay.expectedUser;
    settings->password = relay.expectedPassword.toUtf8();
    // The display name is for headers only; the envelope sender is expected as the bare address.
    settings->defaultFrom = QStringLiteral("Lumivra <no-reply@lumivra.test>");
    // Two seconds bounds every case; the silent-relay case lowers it further.
    settings->timeoutMs = 2000;
    return *settings;
}

MailMessage sampleMessage()
{
    MailMessage message;
    message.to = {QStringLiteral("Parent One <parent1@example.com>"), QStringLiteral("teacher@example.com")};
    message.subject = QStringLiteral("Term report");
    // A line holding only "." is SMTP's end-of-data marker, so a delivery that still carries the
    // attachment after it shows the message was not cut short.
    message.text = QStringLiteral("Hello.\n.\nThe report is attached.");
    message.attachments.append({QStringLiteral("report.pdf"), QStringLiteral("application/pdf"), QByteArray("%PDF-1.4 fake")});
    return message;
}

TEST(Smtp, DeliversAfterAuthenticatingWithPlainOrLogin)
{
    // With offerPlain false the relay advertises no PLAIN, so the provider has to authenticate
    // with LOGIN.
    for (const bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "AUTH PLAIN" : "AUTH LOGIN");
        FakeSmtpServer relay;
        relay.offerPlain = plain;
        SmtpMailProvider provider(settingsFor(relay));
        runSync(provider.send(sampleMessage()));
        // ASSERT stops the case before first() is called on an empty list.
        ASSERT_EQ(relay.deliveries().size(), 1);
        const auto &delivery = relay.deliveries().first();
        EXPECT_EQ(delivery.authUser, QStringLiteral("mailer"));
        EXPECT_EQ(delivery.authPassword, QStringLiteral("p@ss word"));
        EXPECT_EQ(delivery.from, QStringLiteral("no-reply@lumivra.test"));
        // Envelope recipients are bare addresses in message order, with display names removed.
        EXPECT_EQ(delivery.recipients, (QStringList{QStringLiteral("parent1@example.com"), QStringLiteral("teacher@example.com")}));
        EXPECT_TRUE(delivery.data.contains("Subject: Term report\r\n"));
        // The To header folds after the comma, putting the second address on a continuation line
        // that starts with a space.
        EXPECT_TRUE(delivery.data.contains("To: \"Parent One\" <parent1@example.com>,\r\n teacher@example.com\r\n"));
        EXPECT_TRUE(delivery.data.contains("Content-Type: multipart/mixed"));
        EXPECT_TRUE(delivery.data.contains(QByteArray("%PDF-1.4 fake").toBase64()));
    }
}

TEST(Smtp, RefusalsTimeoutsAndDeadRelaysBecomeMailErrors)
{
    struct Case {
        const char *label;
        // setUp runs before the provider is constructed, so it can change either the relay's
        // behaviour or the settings passed in.
        std::function<void(FakeSmtpServer &, SmtpMailProvider::Settings &)> setUp;
    };
    // There are four failures: one of two recipients refused, a bad password, a relay that never
    // replies within a 300 ms timeout, and port 1, where nothing listens.
    const std::vector<Case> cases{
        {"recipient refused", [](FakeSmtpServer &relay, auto &) { relay.rejectRecipient = QStringLiteral("teacher@example.com"); }},
        {"wrong password", [](FakeSmtpServer &, auto &settings) { settings.password = "wrong"; }},
        {"silent relay", [](FakeSmtpServer &relay, auto &settings) { relay.silent = true; settings.timeoutMs = 300; }},
        {"nobody listening", [](FakeSmtpServer &, auto &settings) { settings.port = 1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FakeSmtpServer relay;
        auto settings = settingsFor(relay);
        c.setUp(relay, settings);
        SmtpMailProvider provider(settings);
        EXPECT_THROW(runSync(provider.send(sampleMessage())), MailError);
        // Even though one recipient is accepted, refusing the other must leave no delivery
        // recorded.
        EXPECT_TRUE(relay.deliveries().isEmpty());
    }
}

TEST(Smtp, CredentialsNeverTravelWithoutTlsToAnotherHost)
{
    // The relay is reached through a non-loopback address of this machine and offers no STARTTLS.
    QHostAddress external;
    // The first non-loopback IPv4 address is used; a machine without one skips the test.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) {
            external = address;
            break;
        }
    }
    if (external.isNull()) {
        GTEST_SKIP() << "no non-loopback IPv4 address on this machine";
    }
    FakeSmtpServer relay(external);
    auto settings = settingsFor(relay);
    settings.host = external.toString();
    SmtpMailProvider provider(settings);
    // With no STARTTLS on offer, the send must fail rather than authenticate unencrypted, and the
    // relay records nothing.
    EXPECT_THROW(runSync(provider.send(sampleMessage())), MailError);
    EXPECT_TRUE(relay.deliveries().isEmpty());
}

TEST(Smtp, RelayUrls)
{
    QString error;
    // The smtps scheme means TLS from the first byte and defaults to port 465.
    auto settings = SmtpMailProvider::parseUrl(QStringLiteral("smtps://mail.example.com"), &error);
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(settings->implicitTls);
    EXPECT_EQ(settings->port, 465);
    // Plain smtp defaults to 587. The user part is percent-decoded, so %40 becomes @.
    settings = SmtpMailProvider::parseUrl(QStringLiteral("smtp://user%40x:pw@mail.example.com"), &error);
    ASSERT_TRUE(settings.has_value());
    EXPECT_FALSE(settings->implicitTls);
    EXPECT_EQ(settings->port, 587);
    EXPECT_EQ(settings->user, QStringLiteral("user@x"));
    EXPECT_EQ(settings->password, QByteArray("pw"));
    // Any other scheme is rejected, and the error text is filled in.
    EXPECT_FALSE(SmtpMailProvider::parseUrl(QStringLiteral("http://mail.example.com"), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

TEST(Smtp, TheServerSendsResetMailThroughTheConfiguredRelay)
{
    FakeSmtpServer relay;
    // The config callback points the server at the relay with the credentials the relay expects.
    lumivra::testing::TestServer server([&relay](lumivra::config::ServerConfig &config) {
        config.smtpUrl = QStringLiteral("smtp://127.0.0.1:%1").arg(relay.port());
        config.smtpUser = relay.expectedUser;
        config.smtpPassword = relay.expectedPassword.toUtf8();
    });
    const QByteArray anon = lumivra::auth::Jwt::anonKey(server.app().config().jwtSecret);
    // The account must exist before recover can send a reset mail to it.
    ASSERT_EQ(server.request("POST", QStringLiteral("/auth/v1/signup"), R"({"email":"mo@example.com","password":"secret1"})",
                             {{"apikey", anon}}).status, 200);
    const auto reply = server.request("POST", QStringLiteral("/auth/v1/recover"), R"({"email":"mo@example.com"})", {{"apikey", anon}});
    EXPECT_EQ(reply.status, 200);
    ASSERT_EQ(relay.deliveries().size(), 1);
    // Exactly one delivery is expected, addressed only to the account's email.
    EXPECT_EQ(relay.deliveries().first().recipients, QStringList{QStringLiteral("mo@example.com")});
    EXPECT_TRUE(relay.deliveries().first().data.contains("Subject: Reset your Lumivra password"));
    // Nothing went to the local outbox.
    EXPECT_EQ(server.database().scalar("select count(*) from public.mail_outbox"), QStringLiteral("0"));
}

} // namespace
