#include "support/TestServer.h"

#include "auth/Jwt.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using lumivra::testing::TestServer;

namespace {

QList<QPair<QByteArray, QByteArray>> anonHeaders(TestServer &server)
{
    const QByteArray key = lumivra::auth::Jwt::anonKey(server.app().config().jwtSecret);
    return {{"apikey", key}, {"Authorization", "Bearer " + key}};
}

// Each request below goes over a connection of its own, and connections are
// handed to the request threads in turn, so every thread answers two.
TEST(ServerWorkers, EveryThreadServesTheConnectionsItIsGiven)
{
    TestServer server([](lumivra::config::ServerConfig &config) { config.workers = 3; });
    ASSERT_EQ(server.workers().threadCount(), 3);
    server.database().exec(R"sql(
        create table public.notes (id int primary key, body text not null);
        grant select on public.notes to anon;
        insert into public.notes values (1, 'first'), (2, 'second');
    )sql");
    for (int round = 0; round < 2; ++round) {
        for (int thread = 0; thread < 3; ++thread) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", thread " << thread);
            const auto health = server.get(QStringLiteral("/health"));
            EXPECT_EQ(health.status, 200);
            EXPECT_EQ(health.json().object().value(QStringLiteral("database")).toString(), QStringLiteral("ok"));
        }
    }
    for (int thread = 0; thread < 3; ++thread) {
        // Each thread reads the table (made after start) through its own schema cache and pool.
        const auto rows = server.get(QStringLiteral("/rest/v1/notes?select=body&id=eq.2"), anonHeaders(server));
        EXPECT_EQ(rows.status, 200) << rows.body.constData();
        EXPECT_EQ(rows.json().array(), (QJsonArray{QJsonObject{{QStringLiteral("body"), QStringLiteral("second")}}}));
    }
    EXPECT_EQ(server.workers().connectionsGiven(), (std::vector<quint64>{3, 3, 3}));
    // Background jobs run once per process: on the primary only.
    EXPECT_EQ(server.workers().thread(0).backgroundJobs(),
              (QStringList{QStringLiteral("tier refresh"), QStringLiteral("bulk e-mail clean-up"),
                           QStringLiteral("bulk e-mail delivery"),
                           QStringLiteral("payment sandbox clock"),
                           QStringLiteral("storage reconciliation")}));
    EXPECT_EQ(server.workers().thread(1).backgroundJobs(), QStringList());
    EXPECT_EQ(server.workers().thread(2).backgroundJobs(), QStringList());
}

TEST(ServerWorkers, PoolIsSplitAndThreadCountFollowsTheSetting)
{
    lumivra::config::ServerConfig config;
    const struct {
        int workers;
        int expected;
    } cases[] = {{1, 1}, {3, 3}, {64, 8}};
    for (const auto &c : cases) {
        config.workers = c.workers;
        EXPECT_EQ(lumivra::ServerWorkers::threadsFor(config), c.expected) << c.workers;
    }
    config.workers = 0; // one per processor
    EXPECT_EQ(lumivra::ServerWorkers::threadsFor(config), std::clamp(QThread::idealThreadCount(), 1, 8));

    TestServer server([](lumivra::config::ServerConfig &settings) {
        settings.workers = 3;
        settings.dbPoolSize = 16;
    });
    EXPECT_EQ(server.app().config().dbPoolSize, 6); // 16 shared by 3, rounded up
}

// Stopping must not wait for clients: open keep-alive connections on every
// thread, one in the middle of a request, do not hold the server up.
TEST(ServerWorkers, StopsWhileConnectionsAreOpen)
{
    std::optional<TestServer> server(std::in_place, [](lumivra::config::ServerConfig &config) { config.workers = 2; });
    const quint16 port = server->app().port();
    QTcpSocket idle;
    QTcpSocket halfway;
    idle.connectToHost(QHostAddress::LocalHost, port);
    halfway.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(idle.waitForConnected(5000));
    ASSERT_TRUE(halfway.waitForConnected(5000));
    halfway.write("POST /auth/v1/token?grant_type=password HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"em");
    halfway.waitForBytesWritten(5000);
    EXPECT_EQ(server->get(QStringLiteral("/health")).status, 200);
    server.reset();
    // Both connections end with the server.
    EXPECT_TRUE(idle.state() == QAbstractSocket::UnconnectedState || idle.waitForDisconnected(5000));
    EXPECT_TRUE(halfway.state() == QAbstractSocket::UnconnectedState || halfway.waitForDisconnected(5000));
}

} // namespace
