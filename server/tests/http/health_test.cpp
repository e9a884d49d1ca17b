/*
 * Starts a fresh TestServer in each test and checks three things through it: /health answers 200
 * with a JSON status of ok, an unknown path answers 404 with a non-empty JSON error, and a second
 * ServerApp started over the same database adds no rows to the migrations table.
 */
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <gtest/gtest.h>

using lumivra::testing::TestServer;

TEST(Health, AnswersOkWithJsonWhileTheDatabaseIsUp)
{
    TestServer server;
    const auto reply = server.get(QStringLiteral("/health"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.header("content-type").startsWith("application/json"));
    EXPECT_EQ(reply.json().object().value(QStringLiteral("status")).toString(), QStringLiteral("ok"));
}

TEST(Health, UnknownPathsAnswer404WithAReadableError)
{
    TestServer server;
    const auto reply = server.get(QStringLiteral("/no/such/thing"));
    EXPECT_EQ(reply.status, 404);
    EXPECT_FALSE(reply.json().object().value(QStringLiteral("error")).toString().isEmpty());
}

TEST(Health, MigrationsAreRecordedAndNotAppliedTwice)
{
    TestServer server;
    const QString count = server.database().scalar("select count(*) from lumivra_migrations");
    EXPECT_GE(count.toInt(), 1);
    // A second server over the same database applies nothing new.
    lumivra::config::ServerConfig config = server.app().config();
    // Port 0 lets the system pick a free port, so the second app can start while the first still
    // listens.
    config.listenPort = 0;
    lumivra::ServerApp second(config);
    lumivra::runSync(second.start());
    EXPECT_EQ(server.database().scalar("select count(*) from lumivra_migrations"), count);
}
