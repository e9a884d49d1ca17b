/*
 * Tests realtime behaviour at the connection and server level rather than in the payloads. It
 * covers dropping sockets that stop sending heartbeats, delivery from two ServerApp instances
 * sharing one database, delivery to sockets handed to different request threads, and recovery
 * after the database LISTEN sessions are terminated. Each scenario has its own fixture subclass,
 * and some pass constructor arguments to RealtimeFixture to change how the server is set up.
 */
#include "RealtimeFixture.h"

#include <QTimer>

using namespace lumivra::testing;

namespace {

class RealtimeHeartbeat : public RealtimeFixture {
protected:
    // With 400 passed to the fixture, a socket that stays silent for the 1500 ms pumped below is
    // expected to be dropped.
    RealtimeHeartbeat() : RealtimeFixture(400) {}
};

TEST_F(RealtimeHeartbeat, SilentSocketsAreDroppedWhileBeatingOnesStay)
{
    RealtimeClient alive(server.app().baseUrl(), anonKey());
    RealtimeClient silent(server.app().baseUrl(), anonKey());
    ASSERT_TRUE(alive.connected());
    ASSERT_TRUE(silent.connected());
    EXPECT_EQ(server.app().realtime().connectionCount(), 2);
    QTimer beat;
    int ref = 0;
    // The alive client sends a heartbeat every 100 ms with an increasing ref, well inside the
    // window in which the silent client is dropped.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        alive.send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), {}, QString::number(++ref));
    });
    beat.start(100);
    RealtimeClient::pump(1500);
    EXPECT_TRUE(alive.connected());
    EXPECT_FALSE(silent.connected());
    // connectionCount falls from 2 to 1, so the server has actually dropped the silent socket and
    // not only stopped answering it.
    EXPECT_EQ(server.app().realtime().connectionCount(), 1);
}

class RealtimeTwoServers : public RealtimeFixture {};

TEST_F(RealtimeTwoServers, BothServersOfOneDatabaseDeliver)
{
    lumivra::config::ServerConfig config = server.app().config();
    // Port 0 lets the system pick a free port, so the second app can run beside the first while
    // using the same database settings.
    config.listenPort = 0;
    lumivra::ServerApp second(config);
    lumivra::runSync(second.start());

    RealtimeClient first(server.app().baseUrl(), anonKey());
    RealtimeClient other(second.baseUrl(), anonKey());
    ASSERT_EQ(first.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    ASSERT_EQ(other.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    insertMessage(room, QStringLiteral("to everyone"));
    EXPECT_FALSE(first.waitFor(isChange).isEmpty());
    EXPECT_FALSE(other.waitFor(isChange).isEmpty());
}

} // namespace

namespace {

class RealtimeRequestThreads : public RealtimeFixture {
protected:
    // The second argument matches the two per-thread counters expected from connectionsGiven
    // below.
    RealtimeRequestThreads() : RealtimeFixture(60000, 2) {}
};

// Sockets are handed to the request threads in turn: the first client is
// served by the listening thread, the second by the other one, whose hub
// listens for changes on its own.
TEST_F(RealtimeRequestThreads, ClientsOnEveryThreadReceiveChanges)
{
    RealtimeClient first(server.app().baseUrl(), anonKey());
    RealtimeClient second(server.app().baseUrl(), anonKey());
    ASSERT_EQ(first.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    ASSERT_EQ(second.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    // Each of the two threads received exactly one socket, so each client below is served by a
    // different thread.
    EXPECT_EQ(server.workers().connectionsGiven(), (std::vector<quint64>{1, 1}));
    insertMessage(room, QStringLiteral("to both threads"));
    EXPECT_EQ(changeData(first.waitFor(isChange)).value("record").toObject().value("body").toString(),
              QStringLiteral("to both threads"));
    EXPECT_EQ(changeData(second.waitFor(isChange)).value("record").toObject().value("body").toString(),
              QStringLiteral("to both threads"));
}

class RealtimeListenerLoss : public RealtimeFixture {};

// Changes made while the server cannot listen are not replayed: every channel
// is failed instead, so clients re-join (and re-fetch) once it listens again.
TEST_F(RealtimeListenerLoss, ChannelsFailAndWorkAgainAfterRejoining)
{
    RealtimeClient client(server.app().baseUrl(), anonKey());
    ASSERT_EQ(client.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    // Every backend of this database whose query starts with "listen" is terminated, which cuts
    // off the server's change listener.
    server.database().exec("select pg_terminate_backend(pid) from pg_stat_activity"
                           " where datname = current_database() and query ilike 'listen %'");
    const QJsonObject failed = client.waitFor(
        [](const QJsonObject &frame) { return frame.value("event").toString() == QLatin1String("phx_error"); });
    ASSERT_FALSE(failed.isEmpty());
    EXPECT_EQ(failed.value("topic").toString(), QStringLiteral("realtime:room"));

    // Re-join until the server listens again, then changes flow as before.
    for (int attempt = 0; attempt < 50; ++attempt) {
        RealtimeClient::pump(100);
        // The loop polls every 100 ms for at most 50 attempts (about 5 s) until exactly one
        // listening backend is seen again.
        if (server.database().scalar("select count(*) from pg_stat_activity where datname = current_database()"
                                     " and query ilike 'listen %'") == QLatin1String("1")) {
            break;
        }
    }
    // The channel failed with phx_error, so the client must join again before changes flow to it.
    ASSERT_EQ(client.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    insertMessage(room, QStringLiteral("after the outage"));
    EXPECT_FALSE(client.waitFor([](const QJsonObject &frame) {
                           return isChange(frame)
                                  && changeData(frame).value("record").toObject().value("body").toString()
                                         == QLatin1String("after the outage");
                       })
                     .isEmpty());
}

} // namespace
