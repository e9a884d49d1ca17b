/*
 * Runs whole servers over a PostgreSQL database to check when access tokens stop working. Ending a
 * session, by sign-out through the API or by a call in the database itself, must revoke its tokens
 * in every worker thread and in a second server sharing the same database, while other sessions
 * keep working. Tokens with a non-UUID subject, another audience or no audience must get 401 from
 * the auth, REST and functions endpoints. A sign-in while the database refuses connections must
 * answer 503. Too many sign-ins must answer 429 with Retry-After set to the rate window.
 */
#include "AuthTestClient.h"

#include "config/ServerConfig.h"
#include "support/TestText.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QJsonArray>

#include <gtest/gtest.h>
#include <libpq-fe.h>

using lumivra::auth::Jwt;
using lumivra::testing::AuthTestClient;
using lumivra::testing::HttpResult;
using lumivra::testing::TestServer;

namespace {

// Runs on the cluster's own database, so it works while the test's database refuses connections.
void onCluster(const QByteArray &sql)
{
    // Connects through the cluster's admin URL, so it still reaches the server while the test's
    // own database is closed to connections.
    PGconn *conn = PQconnectdb(lumivra::testing::TestDatabase::adminUrl().constData());
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
    PGresult *result = PQexec(conn, sql.constData());
    // Both statuses count as success, because callers run ALTER statements, which return no rows,
    // and SELECTs, which do.
    EXPECT_TRUE(PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK)
        << PQerrorMessage(conn);
    PQclear(result);
    PQfinish(conn);
}

// What a signed-in client does with its access token besides /auth/v1.
struct Uses {
    TestServer &server;
    // The client is built from the server reference, so server must stay declared before client.
    AuthTestClient client{server};

    int rest(const QByteArray &token) { return client.get(str("/rest/v1/profiles?select=id"), token).status; }
    int function(const QByteArray &token)
    {
        return client.post(str("/functions/v1/resolve-code"), QJsonObject{}, token).status; // 400: no code given
    }
    int storage(const QByteArray &token)
    {
        // The object need not exist: the tests only require a status other than 401, which shows
        // the token was accepted.
        return client.get(str("/storage/v1/object/authenticated/homework-attachments/x/y.pdf"), token).status;
    }
};

} // namespace

// An access token stops working everywhere the moment its session ends, in
// every request thread of this server and in another server over the same
// database, even where the token was already remembered.
TEST(SessionEnd, ASignedOutTokenIsRefusedAtOnceByEveryThreadAndServer)
{
    // Two workers per server, so repeated requests reach more than one request thread.
    TestServer first([](lumivra::config::ServerConfig &config) { config.workers = 2; });
    // The second server uses the first server's database, so sessions and their ending are shared
    // between the two.
    TestServer second([&first](lumivra::config::ServerConfig &config) {
        config.databaseUrl = first.database().url();
        config.workers = 2;
    });
    Uses here{first};
    Uses there{second};
    const HttpResult ann = here.client.signUp(str("ann@example.test"), str("secret1"));
    const HttpResult bob = here.client.signUp(str("bob@example.test"), str("secret1"));
    ASSERT_EQ(ann.status, 200) << ann.body.constData();
    const QByteArray annToken = AuthTestClient::accessToken(ann);
    const QByteArray bobToken = AuthTestClient::accessToken(bob);
    for (int i = 0; i < 4; ++i) { // every thread of both servers has seen the session
        ASSERT_EQ(here.rest(annToken), 200);
        ASSERT_EQ(there.rest(annToken), 200);
        ASSERT_EQ(there.function(annToken), 400);
        ASSERT_NE(there.storage(annToken), 401);
    }

    // A refresh keeps the session: the earlier access token still works.
    const HttpResult refreshed = here.client.refresh(AuthTestClient::field(ann, "refresh_token"));
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_EQ(there.rest(annToken), 200);

    // Sign-out with Ann's access token answers 204, and its effect is checked at once on both
    // servers with no waiting.
    ASSERT_EQ(here.client.post(str("/auth/v1/logout"), QJsonObject{}, annToken).status, 204);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(here.rest(annToken), 401) << i;
        EXPECT_EQ(there.rest(annToken), 401) << i;
        EXPECT_EQ(there.function(annToken), 401) << i;
        EXPECT_EQ(there.storage(annToken), 401) << i;
        // The access token issued by the refresh belongs to the same session, so it is refused
        // too.
        EXPECT_EQ(there.rest(AuthTestClient::accessToken(refreshed)), 401) << i;
        EXPECT_EQ(there.rest(bobToken), 200) << i; // other sessions go on
    }

    // Ended elsewhere (another process's sign-out, a password reset): the
    // database's notice reaches every thread of both servers within moments.
    first.database().exec("select auth.end_sessions(id, null, 'global') from auth.users where email = 'bob@example.test'");
    for (Uses *server : {&here, &there}) {
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms for up to 3 seconds until one request is refused, then requires four
        // more refusals in a row, so other threads must have the notice as well.
        while (server->rest(bobToken) != 401 && waited.elapsed() < 3000) {
            QThread::msleep(20);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(server->rest(bobToken), 401) << i;
            EXPECT_EQ(server->function(bobToken), 401) << i;
        }
    }
}

TEST(SessionEnd, TokensForNobodyOrAnotherAudienceAreUnauthorised)
{
    TestServer server;
    AuthTestClient client(server);
    const QByteArray secret = server.app().config().jwtSecret;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // A UUID subject with the authenticated role and audience, expiring ten minutes from now; each
    // variant below changes exactly one claim.
    const QJsonObject valid{{str("sub"), str("7d4c1a52-5b8a-4f44-9a53-0c1c1e5d2b11")},
                            {str("role"), str("authenticated")},
                            {str("aud"), str("authenticated")},
                            {str("exp"), now + 600}};
    QJsonObject notAnId = valid;
    notAnId[str("sub")] = str("admin");
    QJsonObject otherAudience = valid;
    otherAudience[str("aud")] = str("storage");
    QJsonObject noAudience = valid;
    noAudience.remove(str("aud"));
    for (const QJsonObject &claims : {notAnId, otherAudience, noAudience}) {
        const QByteArray token = Jwt::sign(claims, secret);
        // The subject is printed on failure to show which variant was accepted.
        EXPECT_EQ(client.get(str("/auth/v1/user"), token).status, 401) << claims.value(str("sub")).toString().toStdString();
        EXPECT_EQ(client.get(str("/rest/v1/profiles?select=id"), token).status, 401);
        EXPECT_EQ(client.post(str("/functions/v1/resolve-code"), QJsonObject{}, token).status, 401);
    }
    // The unchanged claims get 200, so each 401 above comes from its single changed claim.
    EXPECT_EQ(client.get(str("/rest/v1/profiles?select=id"), Jwt::sign(valid, secret)).status, 200);
}

TEST(SessionEnd, SignInWhileTheDatabaseIsDownAnswers503)
{
    TestServer server;
    AuthTestClient client(server);
    ASSERT_EQ(client.signUp(str("ann@example.test"), str("secret1")).status, 200);
    const QByteArray name = server.database().name().toUtf8();
    // First forbid new connections, then end the existing backends, so the server's open
    // connections are cut as well.
    onCluster("alter database \"" + name + "\" allow_connections false");
    onCluster("select pg_terminate_backend(pid) from pg_stat_activity where datname = '" + name + "'");
    const HttpResult reply = client.signIn(str("ann@example.test"), str("secret1"));
    EXPECT_EQ(reply.status, 503) << reply.body.constData();
    EXPECT_EQ(reply.json().object().value(str("error_code")).toString(), str("service_unavailable"));
    // Reopening the database must be enough for the same sign-in to succeed again.
    onCluster("alter database \"" + name + "\" allow_connections true");
    EXPECT_EQ(client.signIn(str("ann@example.test"), str("secret1")).status, 200);
}

TEST(SessionEnd, TooManySignInsSayWhenToComeBack)
{
    TestServer server([](lumivra::config::ServerConfig &config) {
        // Two sign-ins per 90-second window; failed sign-ins with a wrong password count as well.
        config.authSignInLimit = 2;
        config.authRateWindowSeconds = 90;
    });
    AuthTestClient client(server);
    HttpResult reply;
    for (int i = 0; i < 3; ++i) {
        reply = client.signIn(str("nobody@example.test"), str("wrong-password"));
    }
    ASSERT_EQ(reply.status, 429);
    // Retry-After equals the full window length in seconds.
    EXPECT_EQ(reply.header("Retry-After"), QByteArray("90"));
}
