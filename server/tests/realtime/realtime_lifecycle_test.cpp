#include "RealtimeFixture.h"

#include <QTimer>

using namespace lumivra::testing;

namespace {

class RealtimeHeartbeat : public RealtimeFixture {
protected:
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
    QObject::connect(&beat, &QTimer::timeout, [&] {
        alive.send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), {}, QString::number(++ref));
    });
    beat.start(100);
    RealtimeClient::pump(1500);
    EXPECT_TRUE(alive.connected());
    EXPECT_FALSE(silent.connected());
    EXPECT_EQ(server.app().realtime().connectionCount(), 1);
}

class RealtimeTwoServers : public RealtimeFixture {};

TEST_F(RealtimeTwoServers, BothServersOfOneDatabaseDeliver)
{
    lumivra::config::ServerConfig config = server.app().config();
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
