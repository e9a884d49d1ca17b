/*
 * Exercises the realtime websocket end to end on RealtimeFixture's server. Clients connect with
 * the anon key and join topics with postgres_changes bindings from roomChanges, then the tests
 * write rows and wait for frames. waitFor blocks until a predicate matches a frame, and an empty
 * result counts as failure. frames(event) returns everything collected for that event, so order
 * and counts are checked afterwards. The tests cover the shape of join and heartbeat replies,
 * ordered delivery limited to the joined room, UPDATE and DELETE payloads, refused joins, and the
 * ways a channel ends.
 */
#include "RealtimeFixture.h"

#include <QJsonDocument>

using namespace lumivra::testing;

namespace {

// An empty subclass gives these tests their own suite name while they use the fixture's server,
// room, otherRoom, member and outsider.
class RealtimeDelivery : public RealtimeFixture {};

TEST_F(RealtimeDelivery, JoinReplyAndHeartbeatHaveTheClientShapes)
{
    RealtimeClient client(server.app().baseUrl(), anonKey());
    ASSERT_TRUE(client.connected());
    // The reply echoes each requested binding with a server-assigned numeric id, table and filter;
    // the filter text is the fixture's room prefixed with "room=eq.".
    const QJsonObject reply = client.join(QStringLiteral("realtime:chat"), roomChanges(room), token(member));
    EXPECT_EQ(reply.value("status").toString(), QStringLiteral("ok"));
    const QJsonObject change = reply.value("response").toObject().value("postgres_changes").toArray().at(0).toObject();
    EXPECT_TRUE(change.value("id").isDouble());
    EXPECT_EQ(change.value("table").toString(), QStringLiteral("rt_messages"));
    EXPECT_EQ(change.value("filter").toString(), QStringLiteral("room=eq.") + room);

    // The heartbeat goes to the reserved "phoenix" topic with ref "77", and the reply is matched
    // on both topic and ref so the earlier join reply cannot satisfy the wait.
    client.send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), {}, QStringLiteral("77"));
    const QJsonObject beat = client.waitFor([](const QJsonObject &frame) {
        return frame.value("topic").toString() == QLatin1String("phoenix") && frame.value("ref").toString() == QLatin1String("77");
    });
    EXPECT_EQ(beat.value("event").toString(), QStringLiteral("phx_reply"));
    EXPECT_EQ(beat.value("payload").toObject().value("status").toString(), QStringLiteral("ok"));
}

TEST_F(RealtimeDelivery, MembersReceiveTheirRoomsChangesInOrderAndOthersNothing)
{
    RealtimeClient reader(server.app().baseUrl(), anonKey());
    RealtimeClient stranger(server.app().baseUrl(), anonKey());
    // The binding id from the join reply is kept so it can be compared with payload.ids on a
    // delivered change.
    const qint64 bindingId = reader.join(QStringLiteral("realtime:room"), roomChanges(room), token(member))
                                 .value("response").toObject().value("postgres_changes").toArray().at(0)
                                 .toObject().value("id").toInteger();
    // The outsider's join is accepted; isolation shows up only at delivery, and the end of the
    // test checks that the stranger received no changes.
    ASSERT_EQ(stranger.join(QStringLiteral("realtime:room"), roomChanges(room), token(outsider))
                  .value("status").toString(), QStringLiteral("ok"));

    // A row in otherRoom goes first: if the room filter leaked it, received would hold 22 frames
    // and every index below would shift by one.
    insertMessage(otherRoom, QStringLiteral("elsewhere"));
    // Rows far larger than NOTIFY's payload limit travel as keys and are read back.
    const QString large(20000, QLatin1Char('x'));
    // The 20000-character body must arrive whole as the first frame, so the row is read back
    // rather than copied from the notification.
    insertMessage(room, large);
    for (int i = 0; i < 20; ++i) {
        insertMessage(room, QStringLiteral("message %1").arg(i));
    }
    // Waiting only for "message 19" is enough because delivery keeps insert order, so by then all
    // 21 earlier room frames must be collected.
    const QJsonObject last = reader.waitFor([](const QJsonObject &frame) {
        return isChange(frame) && changeData(frame).value("record").toObject().value("body").toString() == QLatin1String("message 19");
    });
    ASSERT_FALSE(last.isEmpty());

    const QList<QJsonObject> received = reader.frames(QStringLiteral("postgres_changes"));
    // 21 frames are one large row plus the 20 numbered rows; the otherRoom insert must not be
    // among them.
    ASSERT_EQ(received.size(), 21);
    EXPECT_EQ(changeData(received[0]).value("record").toObject().value("body").toString(), large);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(changeData(received[i + 1]).value("record").toObject().value("body").toString(),
                  QStringLiteral("message %1").arg(i));
    }
    const QJsonObject data = changeData(received[1]);
    EXPECT_EQ(data.value("type").toString(), QStringLiteral("INSERT"));
    EXPECT_EQ(data.value("schema").toString(), QStringLiteral("public"));
    EXPECT_EQ(data.value("table").toString(), QStringLiteral("rt_messages"));
    EXPECT_TRUE(data.value("errors").isNull());
    EXPECT_FALSE(data.value("commit_timestamp").toString().isEmpty());
    // The full frame is printed on failure so a wrong column count can be seen directly.
    EXPECT_EQ(data.value("columns").toArray().size(), 5) << QJsonDocument(received[1]).toJson().constData();
    EXPECT_EQ(received[1].value("payload").toObject().value("ids").toArray().at(0).toInteger(), bindingId);

    // Absence cannot be awaited, so the loop is pumped for 200 ms to give any leaked frame time to
    // reach the stranger.
    RealtimeClient::pump(200);
    EXPECT_TRUE(stranger.frames(QStringLiteral("postgres_changes")).isEmpty());
}

TEST_F(RealtimeDelivery, UpdatesAndDeletesReachTheRoomWithKeysOnlyForDeletes)
{
    RealtimeClient reader(server.app().baseUrl(), anonKey());
    ASSERT_EQ(reader.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    // A version is checked against the row as it is when the server gets to it (a row deleted by
    // then is announced only as deleted), so the test lets one change arrive before the next.
    const auto changes = [&reader] { return reader.frames(QStringLiteral("postgres_changes")).size(); };
    insertMessage(room, QStringLiteral("to be edited"));
    reader.waitFor([&](const QJsonObject &) { return changes() == 1; });
    // The statement has no where clause but touches only the one row inserted above.
    server.database().exec("update public.rt_messages set body = 'edited'");
    reader.waitFor([&](const QJsonObject &) { return changes() == 2; });
    server.database().exec("delete from public.rt_messages");
    const QJsonObject deleted = reader.waitFor([](const QJsonObject &frame) {
        return isChange(frame) && changeData(frame).value("type").toString() == QLatin1String("DELETE");
    });
    ASSERT_FALSE(deleted.isEmpty());
    const QList<QJsonObject> received = reader.frames(QStringLiteral("postgres_changes"));
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(changeData(received[1]).value("type").toString(), QStringLiteral("UPDATE"));
    EXPECT_EQ(changeData(received[1]).value("record").toObject().value("body").toString(), QStringLiteral("edited"));
    const QJsonObject oldRecord = changeData(deleted).value("old_record").toObject();
    // A DELETE carries only the key: old_record must have exactly the id key, and that id equals
    // the id of the row first inserted.
    EXPECT_EQ(oldRecord.keys(), QStringList{QStringLiteral("id")});
    EXPECT_EQ(oldRecord.value("id").toString(),
              changeData(received[0]).value("record").toObject().value("id").toString());
}

TEST_F(RealtimeDelivery, JoinsOutsideThePublishedTablesOrWithBadTokensAreRefused)
{
    RealtimeClient client(server.app().baseUrl(), anonKey());
    // rt_members is a table the server refuses to stream, so this join must fail even with a valid
    // member token.
    const QJsonArray unpublished{QJsonObject{{"event", "*"}, {"schema", "public"}, {"table", "rt_members"}}};
    EXPECT_EQ(client.join(QStringLiteral("realtime:a"), unpublished, token(member)).value("status").toString(),
              QStringLiteral("error"));
    // The same table with a gt filter operator is refused, and so is an eq filter on a column the
    // table lacks.
    const QJsonArray badFilter{QJsonObject{{"event", "*"}, {"schema", "public"}, {"table", "rt_messages"},
                                           {"filter", "room=gt.1"}}};
    EXPECT_EQ(client.join(QStringLiteral("realtime:b"), badFilter, token(member)).value("status").toString(),
              QStringLiteral("error"));
    const QJsonArray unknownColumn{QJsonObject{{"event", "*"}, {"schema", "public"}, {"table", "rt_messages"},
                                               {"filter", "nope=eq.1"}}};
    EXPECT_EQ(client.join(QStringLiteral("realtime:c"), unknownColumn, token(member)).value("status").toString(),
              QStringLiteral("error"));
    // A malformed access token fails the join even though the socket itself was opened with a
    // valid API key.
    EXPECT_EQ(client.join(QStringLiteral("realtime:d"), roomChanges(room), "not-a-token").value("status").toString(),
              QStringLiteral("error"));

    // A socket without a valid API key is closed at once.
    RealtimeClient keyless(server.app().baseUrl(), "forged");
    // The server needs a moment to close the forged socket, so the loop is pumped before
    // connected() is checked.
    RealtimeClient::pump(200);
    EXPECT_FALSE(keyless.connected());
}

TEST_F(RealtimeDelivery, TokenRefreshLeaveAndExpiryEndTheChannel)
{
    RealtimeClient client(server.app().baseUrl(), anonKey());
    ASSERT_EQ(client.join(QStringLiteral("realtime:room"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    // A refreshed valid token keeps the channel.
    client.send(QStringLiteral("realtime:room"), QStringLiteral("access_token"),
                QJsonObject{{"access_token", QString::fromUtf8(token(member, 7200))}}, QStringLiteral("5"));
    insertMessage(room, QStringLiteral("after refresh"));
    EXPECT_FALSE(client.waitFor(isChange).isEmpty());

    // An invalid one closes it.
    client.send(QStringLiteral("realtime:room"), QStringLiteral("access_token"), QJsonObject{{"access_token", "bad"}},
                QStringLiteral("6"));
    EXPECT_FALSE(client.waitFor([](const QJsonObject &frame) { return frame.value("event").toString() == QLatin1String("phx_close"); })
                     .isEmpty());

    // An expired token (still inside the verification leeway) is closed by the server's sweep.
    const QJsonObject late = client.join(QStringLiteral("realtime:late"), roomChanges(room), token(member, -5));
    ASSERT_EQ(late.value("status").toString(), QStringLiteral("ok")) << QJsonDocument(late).toJson().constData();
    const QJsonObject closed = client.waitFor(
        [](const QJsonObject &frame) {
            return frame.value("event").toString() == QLatin1String("phx_close")
                   && frame.value("topic").toString() == QLatin1String("realtime:late");
        },
        20000);
    EXPECT_FALSE(closed.isEmpty());

    ASSERT_EQ(client.join(QStringLiteral("realtime:bye"), roomChanges(room), token(member)).value("status").toString(),
              QStringLiteral("ok"));
    client.send(QStringLiteral("realtime:bye"), QStringLiteral("phx_leave"), {}, QStringLiteral("9"));
    EXPECT_FALSE(client.waitFor([](const QJsonObject &frame) {
                           return frame.value("event").toString() == QLatin1String("phx_close")
                                  && frame.value("topic").toString() == QLatin1String("realtime:bye");
                       })
                     .isEmpty());
    // By now realtime:room, realtime:late and realtime:bye have all been closed, so no channel on
    // this client should take the next insert.
    const int before = int(client.frames(QStringLiteral("postgres_changes")).size());
    insertMessage(room, QStringLiteral("nobody listens"));
    RealtimeClient::pump(300);
    EXPECT_EQ(client.frames(QStringLiteral("postgres_changes")).size(), before);
}

} // namespace
