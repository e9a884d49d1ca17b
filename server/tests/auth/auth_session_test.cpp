/*
 * Exercises the session routes through AuthTestClient. Sign-up and sign-in return a signed access
 * token and a refresh token, and refresh rotates the refresh token. Logout, and reuse of a rotated
 * token, revoke the session. /user reads and updates the signed-in account. The fixture verifies
 * access tokens with the server's own JWT secret to read their claims. expectAuthError checks the
 * shape every refusal shares: the status repeated in code, an error_code, and a non-empty msg
 * equal to error_description. The last test starts another ServerApp from a copy of the config
 * with a chosen secret, to show which refresh tokens a secret change revokes.
 */
#include "AuthTestClient.h"

#include <QDateTime>
#include <QJsonArray>

#include <gtest/gtest.h>

using lumivra::auth::Jwt;
using lumivra::testing::AuthTestClient;
using lumivra::testing::HttpResult;
using lumivra::testing::TestServer;

namespace {

class AuthSessionTest : public ::testing::Test {
protected:
    QJsonObject claimsOf(const QByteArray &token)
    {
        // Verified against the current time, so an expired or wrongly signed token yields no
        // claims. The EXPECT then fails and an empty object comes back, so later checks fail
        // rather than crash.
        const auto verified = Jwt::verify(token, server.app().config().jwtSecret, QDateTime::currentSecsSinceEpoch());
        EXPECT_TRUE(verified.claims.has_value()) << token.constData();
        return verified.claims.value_or(QJsonObject());
    }

    TestServer server;
    AuthTestClient client{server};
};

void expectAuthError(const HttpResult &reply, int status, const QString &errorCode, const QString &message = {})
{
    EXPECT_EQ(reply.status, status) << reply.body.constData();
    const QJsonObject body = reply.json().object();
    EXPECT_EQ(body.value(QStringLiteral("code")).toInt(), status) << reply.body.constData();
    EXPECT_EQ(body.value(QStringLiteral("error_code")).toString(), errorCode) << reply.body.constData();
    EXPECT_FALSE(body.value(QStringLiteral("msg")).toString().isEmpty()) << reply.body.constData();
    // Both fields must carry the same text, so a client reading either one sees one message.
    EXPECT_EQ(body.value(QStringLiteral("msg")), body.value(QStringLiteral("error_description")));
    // An empty message skips the text check, for refusals whose wording is not pinned.
    if (!message.isEmpty()) {
        EXPECT_EQ(body.value(QStringLiteral("msg")).toString(), message);
    }
}

TEST_F(AuthSessionTest, SignUpReturnsASessionAndTheUserAtOnce)
{
    const auto reply = client.post(QStringLiteral("/auth/v1/signup"),
                                   QJsonObject{{QStringLiteral("email"), QStringLiteral("  Ada.Lovelace@Example.COM ")},
                                               {QStringLiteral("password"), QStringLiteral("secret1")},
                                               {QStringLiteral("data"), QJsonObject{{QStringLiteral("language"), QStringLiteral("es")}}}});
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    const QJsonObject body = reply.json().object();
    EXPECT_EQ(body.value(QStringLiteral("token_type")).toString(), QStringLiteral("bearer"));
    EXPECT_EQ(body.value(QStringLiteral("expires_in")).toInt(), 3600);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // expires_at is an absolute Unix time of about now plus expires_in; the 5 seconds allow for
    // the time the request took.
    EXPECT_NEAR(body.value(QStringLiteral("expires_at")).toDouble(), now + 3600, 5);
    EXPECT_GE(body.value(QStringLiteral("refresh_token")).toString().size(), 32);

    const QJsonObject user = body.value(QStringLiteral("user")).toObject();
    EXPECT_EQ(user.value(QStringLiteral("email")).toString(), QStringLiteral("ada.lovelace@example.com"));
    EXPECT_EQ(user.value(QStringLiteral("aud")).toString(), QStringLiteral("authenticated"));
    EXPECT_EQ(user.value(QStringLiteral("role")).toString(), QStringLiteral("authenticated"));
    EXPECT_EQ(user.value(QStringLiteral("user_metadata")).toObject().value(QStringLiteral("language")).toString(),
              QStringLiteral("es"));
    const QString userId = user.value(QStringLiteral("id")).toString();
    // 36 characters is the length of a UUID in hyphenated text form.
    EXPECT_EQ(userId.size(), 36);

    const QJsonObject claims = claimsOf(AuthTestClient::accessToken(reply));
    EXPECT_EQ(claims.value(QStringLiteral("sub")).toString(), userId);
    EXPECT_EQ(claims.value(QStringLiteral("role")).toString(), QStringLiteral("authenticated"));
    EXPECT_EQ(claims.value(QStringLiteral("aud")).toString(), QStringLiteral("authenticated"));
    EXPECT_EQ(claims.value(QStringLiteral("email")).toString(), QStringLiteral("ada.lovelace@example.com"));
    // exp minus iat is exactly 3600 seconds, the same span as expires_in.
    EXPECT_EQ(qint64(claims.value(QStringLiteral("exp")).toDouble()) - qint64(claims.value(QStringLiteral("iat")).toDouble()), 3600);
    EXPECT_FALSE(claims.value(QStringLiteral("session_id")).toString().isEmpty());

    // Stored hashed with bcrypt at cost 10, never in the clear.
    const QString stored = server.database().scalar("select encrypted_password from auth.users");
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$2a$10$"))) << qPrintable(stored);

    // The access token works at once on /user.
    const auto me = client.get(QStringLiteral("/auth/v1/user"), AuthTestClient::accessToken(reply));
    ASSERT_EQ(me.status, 200) << me.body.constData();
    EXPECT_EQ(me.json().object().value(QStringLiteral("id")).toString(), userId);
}

TEST_F(AuthSessionTest, SignInRefusalsAreReadableAndDoNotTellWhichPartWasWrong)
{
    ASSERT_EQ(client.signUp(QStringLiteral("sam@example.com"), QStringLiteral("right-password")).status, 200);

    // Sign-in trims and lower-cases the address as sign-up does.
    auto reply = client.signIn(QStringLiteral(" SAM@example.com "), QStringLiteral("right-password"));
    EXPECT_EQ(reply.status, 200) << reply.body.constData();

    // A wrong password, an unknown account and an empty password all get the same status, code and
    // message.
    for (const auto &[email, password] : {std::pair{"sam@example.com", "wrong-password"},
                                          std::pair{"nobody@example.com", "right-password"},
                                          std::pair{"sam@example.com", ""}}) {
        reply = client.signIn(QString::fromLatin1(email), QString::fromLatin1(password));
        expectAuthError(reply, 400, QStringLiteral("invalid_credentials"), QStringLiteral("Invalid login credentials"));
        // Each of these refusals also carries invalid_grant in the error field.
        EXPECT_EQ(AuthTestClient::field(reply, "error"), QStringLiteral("invalid_grant"));
    }
    // A password is compared exactly: a trailing space makes another password.
    expectAuthError(client.signIn(QStringLiteral("sam@example.com"), QStringLiteral("right-password ")), 400,
                    QStringLiteral("invalid_credentials"));
}

TEST_F(AuthSessionTest, SignUpRefusals)
{
    ASSERT_EQ(client.signUp(QStringLiteral("taken@example.com"), QStringLiteral("secret1")).status, 200);
    struct Case {
        const char *label;
        QString email;
        QString password;
        int status;
        QString errorCode;
    };
    // The password limits are 6 characters and 72 bytes of UTF-8. 73 ASCII characters make 73
    // bytes, and 37 copies of é, at two bytes each, make 74 bytes. The 36 copies accepted at the
    // end make exactly 72.
    const std::vector<Case> cases{
        {"taken e-mail", QStringLiteral("Taken@Example.com"), QStringLiteral("secret1"), 422, QStringLiteral("user_already_exists")},
        {"five characters", QStringLiteral("new@example.com"), QStringLiteral("12345"), 422, QStringLiteral("weak_password")},
        {"73 bytes", QStringLiteral("new@example.com"), QString(73, QLatin1Char('x')), 422, QStringLiteral("weak_password")},
        {"72 bytes of 2-byte characters + 1", QStringLiteral("new@example.com"), QString(37, QChar(0xe9)), 422, QStringLiteral("weak_password")},
        {"no password", QStringLiteral("new@example.com"), QString(), 422, QStringLiteral("weak_password")},
        {"malformed e-mail", QStringLiteral("not-an-email"), QStringLiteral("secret1"), 400, QStringLiteral("email_address_invalid")},
        {"no e-mail", QString(), QStringLiteral("secret1"), 400, QStringLiteral("validation_failed")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        expectAuthError(client.signUp(c.email, c.password), c.status, c.errorCode);
    }
    // The taken-address refusal reads "User already registered", the same text the account
    // function throws.
    EXPECT_EQ(AuthTestClient::field(client.signUp(QStringLiteral("taken@example.com"), QStringLiteral("secret1")), "msg"),
              QStringLiteral("User already registered"));
    // None of the refused sign-ups added a row.
    EXPECT_EQ(server.database().scalar("select count(*) from auth.users"), QStringLiteral("1"));
    // Six characters and exactly 72 bytes are accepted.
    EXPECT_EQ(client.signUp(QStringLiteral("six@example.com"), QStringLiteral("123456")).status, 200);
    EXPECT_EQ(client.signUp(QStringLiteral("long@example.com"), QString(36, QChar(0xe9))).status, 200);
}

TEST_F(AuthSessionTest, RefreshRotatesAndReusingARotatedTokenRevokesTheFamily)
{
    const auto first = client.signUp(QStringLiteral("rita@example.com"), QStringLiteral("secret1"));
    ASSERT_EQ(first.status, 200);
    const QString token1 = AuthTestClient::field(first, "refresh_token");
    // Refreshed access tokens must keep this session_id, since they belong to the same session.
    const QString session = claimsOf(AuthTestClient::accessToken(first)).value(QStringLiteral("session_id")).toString();

    const auto second = client.refresh(token1);
    ASSERT_EQ(second.status, 200) << second.body.constData();
    const QString token2 = AuthTestClient::field(second, "refresh_token");
    // Each refresh issues a new refresh token, which turns the one it replaced into a used token.
    EXPECT_NE(token2, token1);
    EXPECT_EQ(claimsOf(AuthTestClient::accessToken(second)).value(QStringLiteral("session_id")).toString(), session);
    EXPECT_EQ(second.json().object().value(QStringLiteral("user")).toObject().value(QStringLiteral("email")).toString(),
              QStringLiteral("rita@example.com"));

    // A second sign-in is another family and must survive the revocation below.
    const auto other = client.signIn(QStringLiteral("rita@example.com"), QStringLiteral("secret1"));
    ASSERT_EQ(other.status, 200);

    // The stolen old token comes back: refused, and the live token of its family dies too.
    expectAuthError(client.refresh(token1), 400, QStringLiteral("refresh_token_already_used"));
    // token2 was never used, yet reusing token1 revoked it along with the rest of its family.
    expectAuthError(client.refresh(token2), 400, QStringLiteral("refresh_token_already_used"));
    // The access token of the revoked family is refused with 403 even though its signature and
    // expiry are still good.
    EXPECT_EQ(client.get(QStringLiteral("/auth/v1/user"), AuthTestClient::accessToken(second)).status, 403);

    // The separate sign-in began its own family, which the revocation did not touch.
    EXPECT_EQ(client.refresh(AuthTestClient::field(other, "refresh_token")).status, 200);
    // A token the server never issued gets refresh_token_not_found, not the reuse code.
    expectAuthError(client.refresh(QStringLiteral("never-issued")), 400, QStringLiteral("refresh_token_not_found"));
    // Refresh tokens are stored only as hashes.
    EXPECT_EQ(server.database().scalar(("select count(*) from auth.refresh_tokens where token_hash = '" + token1 + "'").toUtf8()),
              QStringLiteral("0"));
}

TEST_F(AuthSessionTest, LogoutEndsTheSession)
{
    const auto session = client.signUp(QStringLiteral("lou@example.com"), QStringLiteral("secret1"));
    ASSERT_EQ(session.status, 200);
    const QByteArray access = AuthTestClient::accessToken(session);
    // The access token goes in the Authorization header, which is how logout learns which session
    // to end.
    const auto reply = client.post(QStringLiteral("/auth/v1/logout"), QJsonObject(), access);
    EXPECT_EQ(reply.status, 204) << reply.body.constData();
    // After logout, the session's refresh token counts as used and its access token gets 403
    // session_not_found.
    expectAuthError(client.refresh(AuthTestClient::field(session, "refresh_token")), 400,
                    QStringLiteral("refresh_token_already_used"));
    expectAuthError(client.get(QStringLiteral("/auth/v1/user"), access), 403, QStringLiteral("session_not_found"));
    // Signing out needs a signed-in caller.
    expectAuthError(client.post(QStringLiteral("/auth/v1/logout"), QJsonObject()), 401, QStringLiteral("no_authorization"));
}

TEST_F(AuthSessionTest, UpdateUserChangesPasswordEmailAndMetadata)
{
    const auto session = client.signUp(QStringLiteral("una@example.com"), QStringLiteral("secret1"));
    const QByteArray access = AuthTestClient::accessToken(session);

    // A password change answers with the user object, and only the new password signs in
    // afterwards.
    auto reply = client.put(QStringLiteral("/auth/v1/user"), QJsonObject{{QStringLiteral("password"), QStringLiteral("newpass")}}, access);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(reply.json().object().value(QStringLiteral("email")).toString(), QStringLiteral("una@example.com"));
    EXPECT_EQ(client.signIn(QStringLiteral("una@example.com"), QStringLiteral("secret1")).status, 400);
    EXPECT_EQ(client.signIn(QStringLiteral("una@example.com"), QStringLiteral("newpass")).status, 200);

    expectAuthError(client.put(QStringLiteral("/auth/v1/user"), QJsonObject{{QStringLiteral("password"), QStringLiteral("short")}}, access),
                    422, QStringLiteral("weak_password"));
    // Setting the current password again is refused with its own code, apart from weak_password.
    expectAuthError(client.put(QStringLiteral("/auth/v1/user"), QJsonObject{{QStringLiteral("password"), QStringLiteral("newpass")}}, access),
                    422, QStringLiteral("same_password"));

    ASSERT_EQ(client.signUp(QStringLiteral("other@example.com"), QStringLiteral("secret1")).status, 200);
    expectAuthError(client.put(QStringLiteral("/auth/v1/user"), QJsonObject{{QStringLiteral("email"), QStringLiteral("OTHER@example.com")}}, access),
                    422, QStringLiteral("user_already_exists"));
    // E-mail and metadata change in one PUT, and the new address is trimmed and lower-cased like
    // at sign-up.
    reply = client.put(QStringLiteral("/auth/v1/user"),
                       QJsonObject{{QStringLiteral("email"), QStringLiteral(" Una.New@Example.com")},
                                   {QStringLiteral("data"), QJsonObject{{QStringLiteral("nickname"), QStringLiteral("U")}}}},
                       access);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(reply.json().object().value(QStringLiteral("email")).toString(), QStringLiteral("una.new@example.com"));
    EXPECT_EQ(reply.json().object().value(QStringLiteral("user_metadata")).toObject().value(QStringLiteral("nickname")).toString(),
              QStringLiteral("U"));
    EXPECT_EQ(client.signIn(QStringLiteral("una.new@example.com"), QStringLiteral("newpass")).status, 200);
}

TEST_F(AuthSessionTest, UserEndpointRefusesBadTokens)
{
    const auto session = client.signUp(QStringLiteral("tia@example.com"), QStringLiteral("secret1"));
    const QJsonObject claims = claimsOf(AuthTestClient::accessToken(session));
    const QByteArray secret = server.app().config().jwtSecret;
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    QJsonObject expired = claims;
    expired[QStringLiteral("iat")] = now - 7200;
    expired[QStringLiteral("exp")] = now - 60; // beyond the 30 s of allowed skew
    QJsonObject justExpired = claims;
    justExpired[QStringLiteral("exp")] = now - 10; // within the skew: still accepted

    QByteArray tampered = AuthTestClient::accessToken(session);
    {
        // Another subject with the original signature.
        QList<QByteArray> parts = tampered.split('.');
        // Only the payload changes while the header and signature stay, so the signature no longer
        // matches the signed text.
        QJsonObject changed = claims;
        changed[QStringLiteral("sub")] = QStringLiteral("00000000-0000-0000-0000-000000000000");
        parts[1] = QJsonDocument(changed).toJson(QJsonDocument::Compact).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        tampered = parts.join('.');
    }
    const auto encode = [](const QJsonObject &object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // An unsigned token with alg none and an empty signature must be refused, whatever its claims.
    const QByteArray algNone = encode(QJsonObject{{QStringLiteral("alg"), QStringLiteral("none")}}) + '.' + encode(claims) + '.';
    // Keeps the genuine signature but claims HS512, so it is not valid for the header it now has.
    const QByteArray algHs512 = encode(QJsonObject{{QStringLiteral("alg"), QStringLiteral("HS512")}}) + '.' + encode(claims) + '.'
                                + AuthTestClient::accessToken(session).split('.').value(2);

    // The tokens are expired, signed with another key, tampered, unsigned, mislabelled or
    // malformed, and each gets 401 bad_jwt.
    for (const auto &[label, token] : {std::pair{"expired", Jwt::sign(expired, secret)},
                                       std::pair{"other secret", Jwt::sign(claims, "another-secret-another-secret-another-secret")},
                                       std::pair{"tampered", tampered},
                                       std::pair{"alg none", algNone},
                                       std::pair{"alg HS512", algHs512},
                                       std::pair{"garbage", QByteArray("abc.def")}}) {
        SCOPED_TRACE(label);
        expectAuthError(client.get(QStringLiteral("/auth/v1/user"), token), 401, QStringLiteral("bad_jwt"));
    }
    // Expired 10 s ago, which is inside the allowed skew, so /user still answers.
    EXPECT_EQ(client.get(QStringLiteral("/auth/v1/user"), Jwt::sign(justExpired, secret)).status, 200);
    // The anon key is valid but names nobody.
    expectAuthError(client.get(QStringLiteral("/auth/v1/user"), QByteArray()), 401, QStringLiteral("no_authorization"));
}

TEST_F(AuthSessionTest, EveryFailureKeepsTheAuthErrorShape)
{
    // An unknown grant_type is still refused in the auth error shape.
    expectAuthError(client.post(QStringLiteral("/auth/v1/token?grant_type=magic"), QJsonObject()), 400,
                    QStringLiteral("unsupported_grant_type"));
    // The body is not valid JSON and no bearer header is sent, yet the reply keeps the auth error
    // shape.
    const auto reply = server.request("POST", QStringLiteral("/auth/v1/signup"), "{not json",
                                      {{"apikey", client.anonKey()}});
    expectAuthError(reply, 400, QStringLiteral("bad_json"));

    // An unexpected database failure: generic text, no internals.
    ASSERT_EQ(client.signUp(QStringLiteral("db@example.com"), QStringLiteral("secret1")).status, 200);
    // Renaming the function makes the next sign-in fail inside the database, so the reply must
    // stay generic and not name the function.
    server.database().exec("alter function auth.verify_password(text, text) rename to verify_password_moved");
    const auto failed = client.signIn(QStringLiteral("db@example.com"), QStringLiteral("secret1"));
    expectAuthError(failed, 500, QStringLiteral("unexpected_failure"), QStringLiteral("Something went wrong. Please try again."));
    EXPECT_FALSE(failed.body.contains("verify_password"));
}

TEST(JwtSecretRotation, ANewSecretEndsEverySessionOnceAndTheSameSecretKeepsThem)
{
    TestServer server;
    AuthTestClient client(server);
    ASSERT_EQ(client.signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1")).status, 200);
    const auto session = client.signIn(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
    ASSERT_EQ(session.status, 200);
    // Starts another ServerApp from a copy of the running config, on port 0 (a free port) with the
    // given secret, and waits for start. It is destroyed at the end of the lambda, so it affects
    // the test only through what start changed in the database.
    const auto restartWith = [&](const QByteArray &secret) {
        lumivra::config::ServerConfig config = server.app().config();
        config.listenPort = 0;
        config.jwtSecret = secret;
        lumivra::ServerApp restarted(config);
        lumivra::runSync(restarted.start());
    };

    // With the same secret, the refresh token issued earlier still works.
    restartWith(server.app().config().jwtSecret); // a restart with the same secret
    const auto refreshed = client.refresh(AuthTestClient::field(session, "refresh_token"));
    ASSERT_EQ(refreshed.status, 200);

    // With a new secret, every refresh token not yet revoked is revoked at start: the count drops
    // to 0 and the earlier token is refused.
    restartWith(QByteArray(48, 'n')); // rotated
    EXPECT_EQ(server.database().scalar("select count(*) from auth.refresh_tokens where not revoked"), QStringLiteral("0"));
    EXPECT_EQ(client.refresh(AuthTestClient::field(refreshed, "refresh_token")).status, 400);
    // Sessions begun after the rotation live through the next restart.
    const auto fresh = client.signIn(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
    // A second restart with that same secret leaves the tokens issued after the rotation live.
    restartWith(QByteArray(48, 'n'));
    EXPECT_EQ(client.refresh(AuthTestClient::field(fresh, "refresh_token")).status, 200);
}

} // namespace
