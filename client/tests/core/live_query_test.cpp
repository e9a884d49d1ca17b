// The realtime live query against a local fake of the REST and realtime endpoints.
#include "core/supabase/LiveQuery.h"
#include "core/supabase/Supabase.h"
#include "support/ClientFixture.h"
#include "support/FakeBackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Row ids in list order; a row without an id gives an empty string.
QStringList ids(const QJsonArray &rows)
{
    QStringList list;
    for (const QJsonValue &row : rows) {
        list << row.toObject().value(QStringLiteral("id")).toString();
    }
    return list;
}

// Serves the REST read from an HTTP fake and the realtime feed from a WebSocket server, and keeps
// the last join message and its topic so later pushes go out on the joined channel.
class LiveQueryTest : public ClientFixture {
protected:
    QWebSocketServer realtime{QStringLiteral("fake"), QWebSocketServer::NonSecureMode};
    // The latest realtime connection; QPointer turns null if that socket is destroyed. send
    // dereferences it, so pushes work only after the client has connected.
    QPointer<QWebSocket> client;
    QJsonObject join;
    QString topic;
    // Every REST request must have exactly this target: %2A is an encoded *, the filter uses eq.
    // and the order is ascending. The answer is always m1 at 10:00 then m2 at 10:05.
    FakeHttpServer server{[](const FakeRequest &request) {
        EXPECT_EQ(request.target,
                  QStringLiteral("/rest/v1/messages?select=%2A&conversation_id=eq.c1&order=created_at.asc"));
        return FakeResponse::json(200, R"([{"id":"m1","created_at":"2025-01-01T10:00:00Z","body":"hi"},
                                            {"id":"m2","created_at":"2025-01-01T10:05:00Z","body":"there"}])");
    }};

    void SetUp() override
    {
        ClientFixture::SetUp();
        server.setWebSocketServer(&realtime);
        QObject::connect(&realtime, &QWebSocketServer::newConnection, [this] {
            client = realtime.nextPendingConnection();
            QObject::connect(client, &QWebSocket::textMessageReceived, [this](const QString &text) {
                const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
                // Only phx_join is answered; any other event from the client is ignored. The reply
                // is an ok status that passes the join's ref back.
                if (message.value(QStringLiteral("event")).toString() != QLatin1String("phx_join")) {
                    return;
                }
                join = message;
                topic = message.value(QStringLiteral("topic")).toString();
                send(QStringLiteral("phx_reply"),
                     QJsonObject{{QStringLiteral("status"), QStringLiteral("ok")}, {QStringLiteral("response"), QJsonObject()}},
                     message.value(QStringLiteral("ref")));
            });
        });
        connectTo(server.url());
    }

    // Envelope of topic, event, payload and ref; pushes leave ref null, while the join reply
    // passes the join's ref.
    void send(const QString &event, const QJsonObject &payload, const QJsonValue &ref = QJsonValue())
    {
        const QJsonObject message{{QStringLiteral("topic"), topic},
                                  {QStringLiteral("event"), event},
                                  {QStringLiteral("payload"), payload},
                                  {QStringLiteral("ref"), ref}};
        client->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    // Builds a postgres_changes payload; record and old_record are parsed from JSON text, and old
    // defaults to an empty object since inserts and updates need only the new row.
    void pushChange(const char *type, const char *record, const char *old = "{}")
    {
        const QJsonObject data{{QStringLiteral("type"), QString::fromLatin1(type)},
                               {QStringLiteral("record"), QJsonDocument::fromJson(record).object()},
                               {QStringLiteral("old_record"), QJsonDocument::fromJson(old).object()}};
        send(QStringLiteral("postgres_changes"), QJsonObject{{QStringLiteral("data"), data}});
    }
};

TEST_F(LiveQueryTest, EmitsTheWholeListAfterEveryChange)
{
    QObject owner;
    LiveQuerySpec spec;
    spec.table = QStringLiteral("messages");
    spec.filterColumn = QStringLiteral("conversation_id");
    spec.filterValue = QStringLiteral("c1");
    spec.orderColumn = QStringLiteral("created_at");
    LiveQuery *query = supabase().liveQuery(spec, &owner);
    QList<QStringList> emitted;
    QObject::connect(query, &LiveQuery::rowsChanged, [&](const QJsonArray &rows) { emitted.append(ids(rows)); });

    // The first emission is the REST read, already sorted by created_at.
    ASSERT_TRUE(waitUntil([&] { return emitted.size() == 1; }));
    EXPECT_EQ(emitted.last(), (QStringList{QStringLiteral("m1"), QStringLiteral("m2")}));
    // The join must subscribe to postgres_changes on this table with a column=eq.value filter and
    // send the anon key as access_token.
    const QJsonObject change = join.value(QStringLiteral("payload")).toObject().value(QStringLiteral("config")).toObject()
                                   .value(QStringLiteral("postgres_changes")).toArray().first().toObject();
    EXPECT_EQ(change.value(QStringLiteral("table")).toString(), QStringLiteral("messages"));
    EXPECT_EQ(change.value(QStringLiteral("filter")).toString(), QStringLiteral("conversation_id=eq.c1"));
    EXPECT_EQ(join.value(QStringLiteral("payload")).toObject().value(QStringLiteral("access_token")).toString(),
              QStringLiteral("anon-key"));

    // m0 is stamped 09:00, so it goes to the front: the list is re-sorted, not appended to.
    pushChange("INSERT", R"({"id":"m0","created_at":"2025-01-01T09:00:00Z","body":"early"})");
    ASSERT_TRUE(waitUntil([&] { return emitted.size() == 2; }));
    EXPECT_EQ(emitted.last(), (QStringList{QStringLiteral("m0"), QStringLiteral("m1"), QStringLiteral("m2")}));

    // m1 moves to 11:00, so the row with that id is replaced and the order becomes m0, m2, m1.
    pushChange("UPDATE", R"({"id":"m1","created_at":"2025-01-01T11:00:00Z","body":"edited"})");
    ASSERT_TRUE(waitUntil([&] { return emitted.size() == 3; }));
    EXPECT_EQ(emitted.last(), (QStringList{QStringLiteral("m0"), QStringLiteral("m2"), QStringLiteral("m1")}));

    // A delete carries only old_record, and the id there is what removes m2.
    pushChange("DELETE", "{}", R"({"id":"m2"})");
    ASSERT_TRUE(waitUntil([&] { return emitted.size() == 4; }));
    EXPECT_EQ(emitted.last(), (QStringList{QStringLiteral("m0"), QStringLiteral("m1")}));
    // rows() holds the same list that was last emitted.
    EXPECT_EQ(query->rows().size(), 2);
}

TEST_F(LiveQueryTest, AnUnreachableFeedReportsAFailure)
{
    // Drops the configuration from SetUp and points the client at an address that does not answer;
    // any non-empty failed message passes.
    resetSupabase();
    connectTo(unreachableUrl());
    QObject owner;
    LiveQuerySpec spec;
    spec.table = QStringLiteral("messages");
    LiveQuery *query = supabase().liveQuery(spec, &owner);
    QString failure;
    QObject::connect(query, &LiveQuery::failed, [&](const QString &message) { failure = message; });
    ASSERT_TRUE(waitUntil([&] { return !failure.isEmpty(); }));
}

} // namespace
