#include "RealtimeFixture.h"

#include <QJsonDocument>

using namespace lumivra::testing;

namespace {

class RealtimeSessions : public RealtimeFixture {
protected:
    // Signs in through /auth/v1 (creating the account the first time) and
    // makes the user a member of the room; returns the access token.
    QByteArray signIn(const QString &email, bool create)
    {
        const QByteArray key = anonKey();
        const QList<QPair<QByteArray, QByteArray>> headers{{"apikey", key}, {"Authorization", "Bearer " + key}};
        const QByteArray body = QJsonDocument(QJsonObject{{"email", email}, {"password", "secret1"}}).toJson();
        const HttpResult reply = server.request(
            "POST", create ? QStringLiteral("/auth/v1/signup") : QStringLiteral("/auth/v1/token?grant_type=password"),
            body, headers);
        EXPECT_EQ(reply.status, 200) << reply.body.constData();
        const QJsonObject session = reply.json().object();
        const QString userId = session.value("user").toObject().value("id").toString();
        server.database().exec(QStringLiteral("insert into public.rt_members (room, member) values ('%1', '%2') "
                                              "on conflict do nothing")
                                   .arg(room, userId)
                                   .toUtf8());
        return session.value("access_token").toString().toLatin1();
    }

    int signOut(const QByteArray &accessToken, const QString &scope)
    {
        return server
            .request("POST", QStringLiteral("/auth/v1/logout?scope=") + scope, {},
                     {{"apikey", anonKey()}, {"Authorization", "Bearer " + accessToken}})
            .status;
    }

    static bool isClose(const QJsonObject &frame) { return frame.value("event").toString() == QLatin1String("phx_close"); }
    static QString systemMessage(const RealtimeClient &client)
    {
        const QList<QJsonObject> frames = client.frames(QStringLiteral("system"));
        return frames.isEmpty() ? QString() : frames.last().value("payload").toObject().value("message").toString();
    }
    static qsizetype changes(const RealtimeClient &client) { return client.frames(QStringLiteral("postgres_changes")).size(); }
};

// A channel joined before its session ended stops receiving at once: signed
// out here (this process knows first), or ended anywhere else (the
// database's notice reaches every server), while the user's other sessions
// keep theirs. A token of the ended session cannot join again.
TEST_F(RealtimeSessions, ChannelsOfAnEndedSessionStopReceivingOnEveryServer)
{
    lumivra::config::ServerConfig config = server.app().config();
    config.listenPort = 0;
    lumivra::ServerApp second(config);
    lumivra::runSync(second.start());

    const QByteArray laptop = signIn(QStringLiteral("ann@example.test"), true);
    const QByteArray tablet = signIn(QStringLiteral("ann@example.test"), false);
    const QByteArray phone = signIn(QStringLiteral("ann@example.test"), false);
    RealtimeClient onLaptop(server.app().baseUrl(), anonKey());
    RealtimeClient onLaptopElsewhere(second.baseUrl(), anonKey());
    RealtimeClient onTablet(second.baseUrl(), anonKey());
    RealtimeClient onPhone(server.app().baseUrl(), anonKey());
    for (auto [client, accessToken] : {std::pair{&onLaptop, laptop}, std::pair{&onLaptopElsewhere, laptop},
                                       std::pair{&onTablet, tablet}, std::pair{&onPhone, phone}}) {
        const QJsonObject reply = client->join(QStringLiteral("realtime:room"), roomChanges(room), accessToken);
        ASSERT_EQ(reply.value("status").toString(), QStringLiteral("ok")) << QJsonDocument(reply).toJson().constData();
    }
    insertMessage(room, QStringLiteral("before"));
    for (RealtimeClient *client : {&onLaptop, &onLaptopElsewhere, &onTablet, &onPhone}) {
        ASSERT_FALSE(client->waitFor(isChange).isEmpty());
    }

    // Signed out through this server: both servers close the laptop's channels.
    ASSERT_EQ(signOut(laptop, QStringLiteral("local")), 204);
    for (RealtimeClient *client : {&onLaptop, &onLaptopElsewhere}) {
        EXPECT_FALSE(client->waitFor(isClose, 3000).isEmpty());
        EXPECT_EQ(systemMessage(*client), QStringLiteral("Your session has ended. Please sign in again."));
    }
    insertMessage(room, QStringLiteral("after the laptop signed out"));
    EXPECT_EQ(changeData(onTablet.waitFor([](const QJsonObject &frame) {
                  return isChange(frame)
                         && changeData(frame).value("record").toObject().value("body").toString().startsWith(QLatin1String("after"));
              })).value("record").toObject().value("body").toString(),
              QStringLiteral("after the laptop signed out"));
    RealtimeClient::pump(300);
    EXPECT_EQ(changes(onLaptop), 1);
    EXPECT_EQ(changes(onLaptopElsewhere), 1);
    EXPECT_EQ(changes(onPhone), 2);

    // The ended session's token is refused when it tries to join again or to
    // refresh an open channel.
    const QJsonObject rejoin = onLaptop.join(QStringLiteral("realtime:again"), roomChanges(room), laptop);
    EXPECT_EQ(rejoin.value("status").toString(), QStringLiteral("error"));
    onPhone.send(QStringLiteral("realtime:room"), QStringLiteral("access_token"),
                 QJsonObject{{"access_token", QString::fromLatin1(laptop)}}, QStringLiteral("77"));
    EXPECT_FALSE(onPhone.waitFor(isClose, 3000).isEmpty());

    // Ended in the database (another server's sign-out, a password reset):
    // the notice closes the tablet's channel on the server that serves it.
    server.database().exec("select auth.end_sessions(id, null, 'global') from auth.users where email = 'ann@example.test'");
    EXPECT_FALSE(onTablet.waitFor(isClose, 3000).isEmpty());
    insertMessage(room, QStringLiteral("after every session ended"));
    RealtimeClient::pump(500);
    EXPECT_EQ(changes(onTablet), 2);
    EXPECT_EQ(changes(onLaptop), 1);
    EXPECT_EQ(changes(onPhone), 2);
}

} // namespace
