/*
 * Checks that CallerCache turns the bearer token in a request's authorization header into a caller
 * exactly as direct JWT verification would. It also checks that accepted callers are remembered
 * only until their expiry plus the clock skew. The helpers sign tokens with the same secret the
 * cache is built with, and they derive a fixed user id from a short name so expected ids can be
 * recomputed. Refusals must carry verification's own error text and must never be stored. A small
 * capacity must bound the cache's size without refusing new callers.
 */
#include "auth/CallerCache.h"
#include "auth/Jwt.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QUuid>

#include <gtest/gtest.h>

using namespace lumivra;
using auth::CallerCache;
using auth::Jwt;

namespace {

// The cache verifies with this same secret, so every token signed here has a valid signature.
const QByteArray kSecret = "caller-cache-test-secret-0123456789abcdef";
// A fixed clock in seconds is passed to each resolve call, so expiry is decided by these numbers
// alone; token expiries are offsets from it.
constexpr qint64 kNow = 1'800'000'000;

http::HttpRequest withToken(const QByteArray &token)
{
    http::HttpRequest request;
    // An empty token still produces the header, with nothing after "Bearer ", which the refusal
    // cases expect to be reported as a missing API key.
    request.headers.append({"authorization", "Bearer " + token});
    return request;
}

// A user's id for a short name.
QString idOf(const QString &name)
{
    // A version 5 UUID over the null namespace is deterministic, so the same name always yields
    // the same id, and the tests can compare against idOf again instead of keeping the value.
    return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}

// Audience defaults to "authenticated"; passing another one produces the bad-audience refusal.
QByteArray token(const QString &name, qint64 exp, const QString &audience = QStringLiteral("authenticated"))
{
    return Jwt::sign(QJsonObject{{QStringLiteral("sub"), idOf(name)},
                                 {QStringLiteral("role"), QStringLiteral("authenticated")},
                                 {QStringLiteral("aud"), audience},
                                 {QStringLiteral("exp"), exp}},
                     kSecret);
}

} // namespace

TEST(CallerCache, AnswersLikeVerificationAndForgetsTokensAtTheirExpiry)
{
    CallerCache cache(kSecret);
    const QByteArray ann = token(QStringLiteral("ann"), kNow + 60);

    const auto first = cache.resolve(withToken(ann), kNow);
    ASSERT_TRUE(first.caller);
    EXPECT_EQ(first.caller->userId, idOf(QStringLiteral("ann")));
    // The cached caller keeps its claims both as an object and as their compact JSON text, and the
    // two must agree.
    EXPECT_EQ(first.caller->claimsJson, QJsonDocument(first.caller->claims).toJson(QJsonDocument::Compact));
    EXPECT_EQ(cache.size(), 1);
    // Remembered, and still refused once the expiry and the clock skew have passed.
    EXPECT_EQ(cache.resolve(withToken(ann), kNow + 60 + Jwt::kClockSkewSeconds).caller->userId, idOf(QStringLiteral("ann")));
    // kNow + 61 + skew is one second past expiry plus skew, the first moment the token is refused;
    // the refused entry is also dropped, so size returns to 0.
    const auto late = cache.resolve(withToken(ann), kNow + 61 + Jwt::kClockSkewSeconds);
    EXPECT_FALSE(late.caller);
    EXPECT_EQ(late.error, QStringLiteral("JWT expired"));
    EXPECT_EQ(cache.size(), 0);

    // Refusals are never remembered and keep verification's reasons.
    QByteArray tampered = token(QStringLiteral("bob"), kNow + 60);
    // Swapping the second-to-last character between 'A' and 'B' always changes one character of
    // the token, so its signature no longer matches.
    tampered[tampered.size() - 2] = tampered[tampered.size() - 2] == 'A' ? 'B' : 'A';
    struct Case {
        QByteArray token;
        const char *error;
    };
    // The "cy" token expired 31 seconds before kNow, so this case requires the clock skew to be
    // under 31 seconds.
    for (const Case &c : {Case{tampered, "Invalid JWT"}, Case{token(QStringLiteral("cy"), kNow - 31), "JWT expired"},
                          Case{Jwt::sign(QJsonObject{{QStringLiteral("role"), QStringLiteral("postgres")}}, kSecret),
                               "Invalid JWT role"},
                          Case{QByteArray(), "No API key found in request"},
                          Case{Jwt::sign(QJsonObject{{QStringLiteral("sub"), QStringLiteral("not-a-user")},
                                                     {QStringLiteral("role"), QStringLiteral("authenticated")},
                                                     {QStringLiteral("aud"), QStringLiteral("authenticated")}},
                                         kSecret),
                               "Invalid JWT: bad subject"},
                          Case{token(QStringLiteral("dee"), kNow + 60, QStringLiteral("storage")), "Invalid JWT: bad audience"}}) {
        // Each refused token is resolved twice: if a refusal were cached, the second attempt could
        // answer differently and the final size would not be 0.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto refused = cache.resolve(withToken(c.token), kNow);
            EXPECT_FALSE(refused.caller) << c.error;
            EXPECT_EQ(refused.error, QString::fromLatin1(c.error));
        }
    }
    EXPECT_EQ(cache.size(), 0);
}

TEST(CallerCache, StaysWithinItsCapacity)
{
    // With capacity 3 and ten distinct users, every resolve must still succeed while the size
    // never exceeds 3.
    CallerCache cache(kSecret, 3);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(cache.resolve(withToken(token(QString::number(i), kNow + 60)), kNow).caller);
        EXPECT_LE(cache.size(), 3);
    }
}
