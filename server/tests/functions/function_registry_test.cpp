/*
 * Drives edge functions over HTTP through a TestServer. Each handler is a coroutine taking a
 * FunctionContext and returning a FunctionResult, registered by name in SetUp and reached at POST
 * /functions/v1/<name>. call() sends the anon key as apikey and, when a token is given, the
 * caller's JWT as a bearer token. The tests check that a handler's service transaction sees the
 * caller, and that every refusal answers with its status and a readable "error" field without
 * echoing internals. They also check that a failed handler's writes are undone, that anonymous
 * callers reach only functions registered for them, and that key, function and size checks are
 * answered from the request head alone.
 */
#include "support/RawHttp.h"
#include "support/TestServer.h"

#include "auth/Jwt.h"
#include "db/DbError.h"
#include "functions/FunctionRegistry.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <gtest/gtest.h>

using lumivra::auth::Jwt;
using lumivra::functions::FunctionContext;
using lumivra::functions::FunctionError;
using lumivra::functions::FunctionResult;
using lumivra::testing::HttpResult;
using lumivra::testing::rawHttp;
using lumivra::testing::TestServer;

namespace {

QCoro::Task<FunctionResult> whoAmI(FunctionContext ctx)
{
    // The service transaction carries the caller's identity, so auth.uid() reads the token's sub
    // while current_user is service_role.
    auto tx = co_await ctx.serviceTransaction();
    const auto row = co_await tx.exec("select auth.uid()::text, current_user::text");
    co_await tx.commit();
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("uid"), row.text(0, 0)},
                                             {QStringLiteral("db_role"), row.text(0, 1)},
                                             {QStringLiteral("caller_id"), ctx.userId()},
                                             {QStringLiteral("body"), ctx.body()}});
}

QCoro::Task<FunctionResult> writeThenFail(FunctionContext ctx)
{
    // The insert is never committed before the throw. The FunctionError status and message become
    // the reply, and the write must not survive.
    auto tx = co_await ctx.serviceTransaction();
    co_await tx.exec("insert into public.fn_probe(note) values ($1)", lumivra::db::params(ctx.userId()));
    throw FunctionError(409, QStringLiteral("That did not work out."));
}

QCoro::Task<FunctionResult> raiseInSql(FunctionContext ctx)
{
    auto tx = co_await ctx.serviceTransaction();
    // A plpgsql RAISE is expected to come back as a 400 whose error field is the raised message.
    co_await tx.exec("do $$ begin raise exception 'Class is full.'; end $$");
    co_return FunctionResult::ok();
}

QCoro::Task<FunctionResult> crash(FunctionContext)
{
    // Any other exception becomes a 500. Its message contains "secret", which the leak check
    // forbids in the reply. The unreachable co_return below is what makes this function a
    // coroutine.
    throw std::runtime_error("secret internal detail");
    co_return FunctionResult::ok();
}

QCoro::Task<FunctionResult> badSql(FunctionContext ctx)
{
    auto tx = co_await ctx.serviceTransaction();
    // The table name contains "secret", so a reply that echoed the database error would fail the
    // leak check.
    co_await tx.exec("select * from no_such_table_secret");
    co_return FunctionResult::ok();
}

QCoro::Task<FunctionResult> openToAll(FunctionContext ctx)
{
    // Only this handler is registered with allowAnonymous, so only it runs for a caller who sends
    // the anon key and no token.
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("anonymous"), ctx.caller().isAnonymous()}});
}

class FunctionRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.database().exec("create table public.fn_probe(id serial primary key, note text)");
        auto &functions = server.app().functions();
        functions.add(QStringLiteral("who-am-i"), whoAmI);
        functions.add(QStringLiteral("write-then-fail"), writeThenFail);
        functions.add(QStringLiteral("raise-in-sql"), raiseInSql);
        functions.add(QStringLiteral("crash"), crash);
        functions.add(QStringLiteral("bad-sql"), badSql);
        // allowAnonymous is set through a designated initializer; the other options keep their
        // defaults.
        functions.add(QStringLiteral("open-to-all"), openToAll, {.allowAnonymous = true});
    }

    QByteArray secret() { return server.app().config().jwtSecret; }

    QByteArray userToken(const QString &userId, qint64 expiresIn = 3600)
    {
        // exp is now plus expiresIn, so -120 gives a token that expired two minutes ago.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        return Jwt::sign(QJsonObject{{QStringLiteral("sub"), userId},
                                     {QStringLiteral("role"), QStringLiteral("authenticated")},
                                     {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                     {QStringLiteral("iat"), now},
                                     {QStringLiteral("exp"), now + expiresIn}},
                         secret());
    }

    HttpResult call(const QString &name, const QByteArray &token, const QByteArray &body = "{}")
    {
        // The apikey header is always sent. The Authorization header is added only for a non-empty
        // token, so an empty token means calling with the anon key alone.
        QList<QPair<QByteArray, QByteArray>> headers{{"apikey", Jwt::anonKey(secret())}};
        if (!token.isEmpty()) {
            headers.append({"Authorization", "Bearer " + token});
        }
        return server.request("POST", QStringLiteral("/functions/v1/") + name, body, headers);
    }

    // Returns the "error" string from a JSON reply, or an empty string when the field or the JSON
    // is missing.
    static QString error(const HttpResult &reply) { return reply.json().object().value(QStringLiteral("error")).toString(); }

    TestServer server;
    QString userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(FunctionRegistryTest, SignedInCallRunsInAServiceTransactionThatSeesTheCaller)
{
    const auto reply = call(QStringLiteral("who-am-i"), userToken(userId), R"({"n":[1,2]})");
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    const QJsonObject body = reply.json().object();
    EXPECT_EQ(body.value(QStringLiteral("uid")).toString(), userId);
    EXPECT_EQ(body.value(QStringLiteral("caller_id")).toString(), userId);
    EXPECT_EQ(body.value(QStringLiteral("db_role")).toString(), QStringLiteral("service_role"));
    EXPECT_EQ(body.value(QStringLiteral("body")).toObject().value(QStringLiteral("n")).toArray().size(), 2);
    EXPECT_TRUE(reply.header("content-type").startsWith("application/json"));
}

TEST_F(FunctionRegistryTest, RefusalsAnswerWithAReadableErrorField)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QByteArray tampered = userToken(userId);
    // The second-to-last character is swapped between A and B, so it always changes. The final
    // base64url character can carry unused bits, so altering it might leave the signature bytes as
    // they were.
    tampered[tampered.size() - 2] = tampered[tampered.size() - 2] == 'A' ? 'B' : 'A';
    // An unsigned token: a header declaring alg none, a valid-looking payload and an empty
    // signature segment.
    const QByteArray noneAlg = QByteArray(R"({"alg":"none","typ":"JWT"})").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                               + '.'
                               + QJsonDocument(QJsonObject{{QStringLiteral("sub"), userId},
                                                           {QStringLiteral("role"), QStringLiteral("authenticated")},
                                                           {QStringLiteral("exp"), now + 3600}})
                                     .toJson(QJsonDocument::Compact)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                               + '.';
    struct Case {
        const char *label;
        QString name;
        QByteArray token;
        QByteArray body;
        int status;
    };
    const std::vector<Case> cases{
        {"unknown function", QStringLiteral("no-such-function"), userToken(userId), "{}", 404},
        {"nested name", QStringLiteral("who-am-i/extra"), userToken(userId), "{}", 404},
        {"anon key on a signed-in function", QStringLiteral("who-am-i"), QByteArray(), "{}", 401},
        {"expired token", QStringLiteral("who-am-i"), userToken(userId, -120), "{}", 401},
        {"tampered token", QStringLiteral("who-am-i"), tampered, "{}", 401},
        {"alg none", QStringLiteral("who-am-i"), noneAlg, "{}", 401},
        {"body that is not JSON", QStringLiteral("who-am-i"), userToken(userId), "{oops", 400},
        {"handler refuses", QStringLiteral("write-then-fail"), userToken(userId), "{}", 409},
        {"RAISE in SQL", QStringLiteral("raise-in-sql"), userToken(userId), "{}", 400},
        {"handler throws", QStringLiteral("crash"), userToken(userId), "{}", 500},
        {"SQL error", QStringLiteral("bad-sql"), userToken(userId), "{}", 500},
    };
    // Every case must answer with its status and a non-empty error field, and no body may contain
    // "secret".
    for (const Case &c : cases) {
        const auto reply = call(c.name, c.token, c.body);
        EXPECT_EQ(reply.status, c.status) << c.label;
        EXPECT_FALSE(error(reply).isEmpty()) << c.label << ": " << reply.body.constData();
        EXPECT_FALSE(reply.body.contains("secret")) << c.label << " leaks internals: " << reply.body.constData();
    }
    // A handler's FunctionError message reaches the caller unchanged.
    EXPECT_EQ(error(call(QStringLiteral("write-then-fail"), userToken(userId))), QStringLiteral("That did not work out."));
    // The RAISE message reaches the caller unchanged.
    EXPECT_EQ(error(call(QStringLiteral("raise-in-sql"), userToken(userId))), QStringLiteral("Class is full."));
}

TEST_F(FunctionRegistryTest, AFailedHandlerLeavesNoWritesBehindAndThePoolKeepsWorking)
{
    for (int i = 0; i < 12; ++i) { // more failures than pooled connections
        // Each failure must return its connection with the insert undone. The zero count and the
        // final successful call show both held.
        ASSERT_EQ(call(QStringLiteral("write-then-fail"), userToken(userId)).status, 409);
    }
    EXPECT_EQ(server.database().scalar("select count(*) from public.fn_probe"), QStringLiteral("0"));
    EXPECT_EQ(call(QStringLiteral("who-am-i"), userToken(userId)).status, 200);
}

TEST_F(FunctionRegistryTest, AnonymousCallersReachOnlyFunctionsThatAllowThem)
{
    auto reply = call(QStringLiteral("open-to-all"), QByteArray());
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_TRUE(reply.json().object().value(QStringLiteral("anonymous")).toBool());
    // A valid token makes the caller non-anonymous even on an open function, and an empty body is
    // accepted.
    reply = call(QStringLiteral("open-to-all"), userToken(userId), QByteArray());
    ASSERT_EQ(reply.status, 200);
    EXPECT_FALSE(reply.json().object().value(QStringLiteral("anonymous")).toBool());
    // Without any key at all even an open function is refused.
    reply = server.request("POST", QStringLiteral("/functions/v1/open-to-all"), "{}");
    EXPECT_EQ(reply.status, 401);
    EXPECT_FALSE(error(reply).isEmpty());
}

TEST_F(FunctionRegistryTest, CallerAndBodyLimitAreCheckedFromTheHeadBeforeTheBody)
{
    // This function's own limit is 3 MiB instead of the 1 MiB default.
    server.app().functions().add(QStringLiteral("with-attachment"), whoAmI, {.maxBodyBytes = 3 * 1024 * 1024});
    const quint16 port = server.app().port();
    const QByteArray anon = "apikey: " + Jwt::anonKey(secret()) + "\r\n";
    const QByteArray user = anon + "Authorization: Bearer " + userToken(userId) + "\r\n";
    // A 45,000,000-byte length is declared but never sent. Any answer within the 5 s wait
    // therefore came from the head alone.
    const auto headOnly = [&](const QByteArray &name, const QByteArray &headers, qint64 length) {
        // Only the head is sent: an answer proves the body was never waited for.
        return rawHttp(port, "POST /functions/v1/" + name + " HTTP/1.1\r\nHost: x\r\n" + headers
                                 + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n",
                       {}, 5000);
    };
    const struct {
        const char *label;
        QByteArray name;
        QByteArray headers;
        qint64 length;
        int status;
    } cases[] = {
        {"no key", "who-am-i", {}, 45'000'000, 401},
        {"bad key", "who-am-i", "apikey: nonsense\r\n", 45'000'000, 401},
        {"anon key, signed-in function", "who-am-i", anon, 45'000'000, 401},
        {"unknown function", "no-such-function", user, 45'000'000, 404},
        {"over the 1 MiB default", "who-am-i", user, 1024 * 1024 + 1, 413},
        {"over its own limit", "with-attachment", user, 3 * 1024 * 1024 + 1, 413},
        {"open function, over the limit", "open-to-all", anon, 2 * 1024 * 1024, 413},
    };
    for (const auto &c : cases) {
        // Every case must end with Connection: close, since the declared body was never read.
        const auto reply = headOnly(c.name, c.headers, c.length);
        EXPECT_EQ(reply.status, c.status) << c.label;
        EXPECT_TRUE(reply.header("connection").compare("close", Qt::CaseInsensitive) == 0) << c.label;
        // Only non-413 replies are checked for an error field.
        if (c.status != 413) {
            EXPECT_FALSE(QJsonDocument::fromJson(reply.body).object().value("error").toString().isEmpty()) << c.label;
        }
    }
    // Within the limits the calls go through as usual.
    const QByteArray twoMiB = R"({"pad":")" + QByteArray(2 * 1024 * 1024, 'a') + R"("})";
    EXPECT_EQ(call(QStringLiteral("with-attachment"), userToken(userId), twoMiB).status, 200);
    EXPECT_EQ(call(QStringLiteral("who-am-i"), userToken(userId), twoMiB).status, 413);
    EXPECT_EQ(call(QStringLiteral("who-am-i"), userToken(userId)).status, 200);
}

} // namespace
