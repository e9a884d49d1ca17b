/*
 * Tests password recovery. A recover request writes a mail as an .eml file under the server's data
 * directory and as a row in public.mail_outbox. The reset link in that mail opens an HTML form
 * that sets a new password once. The fixture finds the link by decoding the base64 parts of the
 * last outbox file, and posts the reset as a form. Further tests check three things: unknown
 * addresses get the same answer and no mail, expired and forged tokens are refused, and the limits
 * per client address and per account hold with one or three request threads.
 */
#include "AuthTestClient.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using lumivra::testing::AuthTestClient;
using lumivra::testing::HttpResult;
using lumivra::testing::TestServer;

namespace {

// The decoded text of every base64 part of an .eml file.
QString decodedParts(const QByteArray &eml)
{
    QString text;
    // Captures the body after each base64 transfer-encoding header. CR and LF are in the character
    // class, so a body wrapped over several lines is taken whole. fromBase64 then skips those line
    // breaks.
    static const QRegularExpression kPart(QStringLiteral("Content-Transfer-Encoding: base64\\r\\n\\r\\n([A-Za-z0-9+/=\\r\\n]+)"));
    auto it = kPart.globalMatch(QString::fromLatin1(eml));
    while (it.hasNext()) {
        // Parts are joined in order, so a pattern can be searched across all of them at once.
        text += QString::fromUtf8(QByteArray::fromBase64(it.next().captured(1).toLatin1()));
    }
    return text;
}

class AuthRecoveryTest : public ::testing::Test {
protected:
    QStringList outboxFiles() const
    {
        // Sorted by name; resetLink takes the last entry of this order.
        return QDir(server.dataDir() + QStringLiteral("/outbox")).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    }

    QByteArray outboxFile(const QString &name) const
    {
        QFile file(server.dataDir() + QStringLiteral("/outbox/") + name);
        // A missing or unreadable file gives an empty array here rather than a failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The path and query of the reset link in the newest outbox message.
    QString resetLink()
    {
        const QStringList files = outboxFiles();
        // With no mail yet, the link is empty, which callers catch with
        // ASSERT_FALSE(link.isEmpty()).
        if (files.isEmpty()) {
            return {};
        }
        // The token part allows only base64url characters, so the match ends where the token ends.
        static const QRegularExpression kLink(QStringLiteral("(http://\\S+/auth/v1/reset-password\\?token=[A-Za-z0-9_-]+)"));
        const QString link = kLink.match(decodedParts(outboxFile(files.last()))).captured(1);
        const QUrl url(link);
        // The link must point back at the port this test server listens on.
        EXPECT_EQ(url.port(), server.app().port());
        // Only the path and query are kept, so the result can go straight to server.get and
        // request, which take a path.
        return url.path() + QLatin1Char('?') + url.query();
    }

    HttpResult submitReset(const QString &linkPath, const QString &password, const QString &confirm)
    {
        // Takes the token back out of the link and percent-encodes every field. A password such as
        // "brand-new & <b>" holds an ampersand that would otherwise split the form body.
        const QString token = QUrlQuery(QUrl(linkPath).query()).queryItemValue(QStringLiteral("token"));
        const QByteArray form = "token=" + QUrl::toPercentEncoding(token) + "&password=" + QUrl::toPercentEncoding(password)
                                + "&confirm=" + QUrl::toPercentEncoding(confirm);
        return server.request("POST", QStringLiteral("/auth/v1/reset-password"), form,
                              {{"Content-Type", "application/x-www-form-urlencoded"}});
    }

    HttpResult recover(const QString &email)
    {
        return client.post(QStringLiteral("/auth/v1/recover"), QJsonObject{{QStringLiteral("email"), email}});
    }

    TestServer server;
    // Declared after server, so it is built after the server it refers to.
    AuthTestClient client{server};
};

TEST_F(AuthRecoveryTest, TheEmailedLinkSetsANewPasswordOnce)
{
    const auto session = client.signUp(QStringLiteral("rosa@example.com"), QStringLiteral("old-password"));
    ASSERT_EQ(session.status, 200);

    const auto reply = recover(QStringLiteral(" Rosa@Example.com "));
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    // One recover call for one known account gives exactly one outbox file.
    ASSERT_EQ(outboxFiles().size(), 1);
    const QByteArray eml = outboxFile(outboxFiles().first());
    EXPECT_TRUE(eml.contains("To: rosa@example.com\r\n")) << eml.constData();
    EXPECT_TRUE(eml.contains("Subject: Reset your Lumivra password\r\n"));
    EXPECT_EQ(server.database().scalar("select array_to_string(recipients, ',') || '|' || subject from public.mail_outbox"),
              QStringLiteral("rosa@example.com|Reset your Lumivra password"));

    const QString link = resetLink();
    ASSERT_FALSE(link.isEmpty());
    const auto form = server.get(link);
    EXPECT_EQ(form.status, 200);
    EXPECT_TRUE(form.header("content-type").startsWith("text/html"));
    EXPECT_TRUE(form.body.contains("<form method=\"post\">"));
    // Opening the page twice (mail scanners do) does not use the link up.
    EXPECT_EQ(server.get(link).status, 200);

    // Mismatch and a too-short password keep the form and the link.
    auto result = submitReset(link, QStringLiteral("brand-new & <b>"), QStringLiteral("something else"));
    // A mismatch is refused with 400, while a short password gets 422 with the same six-character
    // rule as sign-up.
    EXPECT_EQ(result.status, 400);
    EXPECT_TRUE(result.body.contains("do not match"));
    result = submitReset(link, QStringLiteral("12345"), QStringLiteral("12345"));
    EXPECT_EQ(result.status, 422);
    EXPECT_TRUE(result.body.contains("at least 6 characters")) << result.body.constData();

    result = submitReset(link, QStringLiteral("brand-new & <b>"), QStringLiteral("brand-new & <b>"));
    EXPECT_EQ(result.status, 200) << result.body.constData();
    EXPECT_TRUE(result.body.contains("Your password has been changed"));

    // The old password is now refused with the ordinary 400 of a failed sign-in.
    EXPECT_EQ(client.signIn(QStringLiteral("rosa@example.com"), QStringLiteral("old-password")).status, 400);
    EXPECT_EQ(client.signIn(QStringLiteral("rosa@example.com"), QStringLiteral("brand-new & <b>")).status, 200);
    // The sessions of the old password are over.
    EXPECT_EQ(client.refresh(AuthTestClient::field(session, "refresh_token")).status, 400);

    // The link works once.
    EXPECT_EQ(server.get(link).status, 400);
    // A second post with the used token is refused like an expired one, and the failed sign-in
    // below shows the password did not change.
    result = submitReset(link, QStringLiteral("third-password"), QStringLiteral("third-password"));
    EXPECT_EQ(result.status, 400);
    EXPECT_TRUE(result.body.contains("invalid or has expired"));
    EXPECT_EQ(client.signIn(QStringLiteral("rosa@example.com"), QStringLiteral("third-password")).status, 400);
}

TEST_F(AuthRecoveryTest, UnknownAccountsGetTheSameAnswerAndNoMail)
{
    const auto reply = recover(QStringLiteral("ghost@example.com"));
    EXPECT_EQ(reply.status, 200);
    // The body is exactly an empty JSON object, and nothing is queued in either place.
    EXPECT_EQ(reply.body, QByteArray("{}"));
    EXPECT_TRUE(outboxFiles().isEmpty());
    EXPECT_EQ(server.database().scalar("select count(*) from public.mail_outbox"), QStringLiteral("0"));
}

TEST_F(AuthRecoveryTest, ExpiredAndForgedLinksAreRefused)
{
    ASSERT_EQ(client.signUp(QStringLiteral("eve@example.com"), QStringLiteral("old-password")).status, 200);
    ASSERT_EQ(recover(QStringLiteral("eve@example.com")).status, 200);
    const QString link = resetLink();
    ASSERT_FALSE(link.isEmpty());
    // Moves every recovery token one second into the past, so the link just mailed is expired for
    // both the form page and the post.
    server.database().exec("update auth.recovery_tokens set expires_at = now() - interval '1 second'");
    EXPECT_EQ(server.get(link).status, 400);
    EXPECT_EQ(submitReset(link, QStringLiteral("new-password"), QStringLiteral("new-password")).status, 400);

    // Forged or missing tokens; HTML in the token is never echoed raw.
    const auto forged = server.get(QStringLiteral("/auth/v1/reset-password?token=%3Cscript%3E"));
    EXPECT_EQ(forged.status, 400);
    EXPECT_FALSE(forged.body.contains("<script>"));
    EXPECT_EQ(server.get(QStringLiteral("/auth/v1/reset-password")).status, 400);
    // None of the refused attempts changed the password.
    EXPECT_EQ(client.signIn(QStringLiteral("eve@example.com"), QStringLiteral("old-password")).status, 200);
}

// Every request goes over a connection of its own, so with several request
// threads they land on each in turn: the limits must hold across threads.
class AuthRateLimit : public ::testing::TestWithParam<int> {};

// Runs each rate-limit test with one and with three request threads.
INSTANTIATE_TEST_SUITE_P(RequestThreads, AuthRateLimit, ::testing::Values(1, 3));

TEST_P(AuthRateLimit, SignInSignUpAndRecoverAnswer429PerClientAddress)
{
    TestServer server([](lumivra::config::ServerConfig &config) {
        config.authSignInLimit = 3;
        config.authSignUpLimit = 2;
        config.authRecoverLimit = 1;
        config.workers = GetParam();
    });
    AuthTestClient client(server);
    const auto expectLimited = [](const HttpResult &reply) {
        EXPECT_EQ(reply.status, 429) << reply.body.constData();
        EXPECT_EQ(reply.json().object().value(QStringLiteral("msg")).toString(),
                  QStringLiteral("Too many requests. Please wait a few minutes and try again."));
    };
    EXPECT_EQ(client.signUp(QStringLiteral("a@example.com"), QStringLiteral("secret1")).status, 200);
    // A refused sign-up still uses a slot. After the 200 and this 422, the limit of 2 is spent, so
    // the next attempt gets 429 and no row is added.
    EXPECT_EQ(client.signUp(QStringLiteral("a@example.com"), QStringLiteral("secret1")).status, 422); // counted too
    expectLimited(client.signUp(QStringLiteral("b@example.com"), QStringLiteral("secret1")));
    EXPECT_EQ(server.database().scalar("select count(*) from auth.users"), QStringLiteral("1"));

    for (int i = 0; i < 3; ++i) {
        // Three wrong passwords use up the sign-in limit of 3; they are refused for their
        // credentials, not for the rate.
        EXPECT_NE(client.signIn(QStringLiteral("a@example.com"), QStringLiteral("wrong!")).status, 429);
    }
    // The fourth sign-in gets 429 even though its password is right.
    const auto limited = client.signIn(QStringLiteral("a@example.com"), QStringLiteral("secret1"));
    expectLimited(limited);
    EXPECT_EQ(AuthTestClient::field(limited, "error_code"), QStringLiteral("over_request_rate_limit"));

    // With a recover limit of 1, the first call passes and the second is limited.
    EXPECT_EQ(client.post(QStringLiteral("/auth/v1/recover"), QJsonObject{{QStringLiteral("email"), QStringLiteral("a@example.com")}}).status, 200);
    expectLimited(client.post(QStringLiteral("/auth/v1/recover"), QJsonObject{{QStringLiteral("email"), QStringLiteral("a@example.com")}}));
}

TEST(AuthAccountLimit, WrongPasswordsForOneAccountAreLimitedWhateverTheAddress)
{
    TestServer server([](lumivra::config::ServerConfig &config) {
        config.authSignInLimit = 0; // no limit per address: as if every guess came from another one
        config.authAccountFailureLimit = 3;
    });
    AuthTestClient client(server);
    ASSERT_EQ(client.signUp(QStringLiteral("kid@example.com"), QStringLiteral("secret1")).status, 200);
    ASSERT_EQ(client.signUp(QStringLiteral("other@example.com"), QStringLiteral("secret1")).status, 200);
    EXPECT_EQ(client.signIn(QStringLiteral("kid@example.com"), QStringLiteral("secret1")).status, 200);
    for (int i = 0; i < 3; ++i) {
        // The capitals and trailing space still count against the same account, since the address
        // is normalised before failures are counted.
        EXPECT_EQ(client.signIn(QStringLiteral("Kid@Example.com "), QStringLiteral("guess") + QString::number(i)).status, 400);
    }
    // The right password waits too, so the answers do not tell it apart.
    EXPECT_EQ(client.signIn(QStringLiteral("kid@example.com"), QStringLiteral("guess9")).status, 429);
    EXPECT_EQ(client.signIn(QStringLiteral("kid@example.com"), QStringLiteral("secret1")).status, 429);
    // Other accounts are not touched.
    EXPECT_EQ(client.signIn(QStringLiteral("other@example.com"), QStringLiteral("secret1")).status, 200);
}

} // namespace
