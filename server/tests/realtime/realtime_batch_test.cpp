#include "RealtimeFixture.h"

#include <QJsonDocument>

#include <vector>

using namespace lumivra::testing;

namespace {

class RealtimeBatches : public RealtimeFixture {
protected:
    // Joins `client` to every change of rt_messages (optionally filtered) as `userId`.
    static void subscribe(RealtimeClient &client, const QByteArray &accessToken, const QString &filter = {})
    {
        QJsonObject change{{"event", "*"}, {"schema", "public"}, {"table", "rt_messages"}};
        if (!filter.isEmpty()) {
            change.insert(QStringLiteral("filter"), filter);
        }
        ASSERT_EQ(client.join(QStringLiteral("realtime:feed"), QJsonArray{change}, accessToken).value("status").toString(),
                  QStringLiteral("ok"));
    }

    // "TYPE body" of every change a client received, in order.
    static QStringList received(const RealtimeClient &client)
    {
        QStringList events;
        for (const QJsonObject &frame : client.frames(QStringLiteral("postgres_changes"))) {
            const QJsonObject data = changeData(frame);
            events << data.value("type").toString() + QLatin1Char(' ')
                          + data.value("record").toObject().value("body").toString();
        }
        return events;
    }

    static void waitForCount(RealtimeClient &client, qsizetype count, int timeoutMs = 10000)
    {
        client.waitFor([&](const QJsonObject &) { return client.frames(QStringLiteral("postgres_changes")).size() >= count; },
                       timeoutMs);
    }
};

// Each version of a row reaches each entitled subscriber once, in order, even when
// a burst far larger than one batch is announced at once and rows change again
// before the server gets to them.
TEST_F(RealtimeBatches, ABurstArrivesCompleteOnceAndInOrderAtEverySubscriber)
{
    constexpr int kRows = 250; // each inserted and then changed: 500 changes in one commit
    const std::vector<QString> members{member, newId(), newId()};
    for (std::size_t i = 1; i < members.size(); ++i) {
        server.database().exec(QStringLiteral("insert into public.rt_members values ('%1', '%2')").arg(room, members[i]).toUtf8());
    }
    std::vector<std::unique_ptr<RealtimeClient>> readers;
    for (std::size_t i = 0; i < members.size(); ++i) {
        readers.push_back(std::make_unique<RealtimeClient>(server.app().baseUrl(), anonKey()));
        // Two filtered, one not: RLS alone keeps the other room's rows from it.
        subscribe(*readers.back(), token(members[i]), i == 2 ? QString() : QStringLiteral("room=eq.") + room);
    }
    RealtimeClient outsiderReader(server.app().baseUrl(), anonKey());
    subscribe(outsiderReader, token(outsider), QStringLiteral("room=eq.") + room);

    server.database().exec(QStringLiteral(R"sql(
        begin;
        insert into public.rt_messages (id, room, body)
          select ('00000000-0000-0000-0000-' || lpad(n::text, 12, '0'))::uuid, '%1', 'new ' || n
            from generate_series(1, %3) n;
        insert into public.rt_messages (room, body) values ('%2', 'elsewhere');
        update public.rt_messages set body = 'changed ' || substr(body, 5) where room = '%1';
        commit;
        update public.rt_messages set body = 'again ' || substr(body, 9) where body = 'changed 1';
    )sql").arg(room, otherRoom).arg(kRows).toUtf8());

    QStringList expected;
    for (int n = 1; n <= kRows; ++n) {
        expected << QStringLiteral("INSERT new %1").arg(n);
    }
    for (int n = 1; n <= kRows; ++n) {
        expected << QStringLiteral("UPDATE changed %1").arg(n);
    }
    expected << QStringLiteral("UPDATE again 1");
    for (auto &reader : readers) {
        waitForCount(*reader, expected.size());
    }
    RealtimeClient::pump(300);
    for (std::size_t i = 0; i < readers.size(); ++i) {
        const QStringList events = received(*readers[i]);
        EXPECT_EQ(events.size(), expected.size()) << "reader " << i;
        EXPECT_EQ(events, expected) << "reader " << i;
    }
    EXPECT_TRUE(outsiderReader.frames(QStringLiteral("postgres_changes")).isEmpty());
}

// Row-level security decides for each matching subscriber, for inserts, updates
// and deletes, also for a row that moved to another room before it was read.
TEST_F(RealtimeBatches, RowLevelSecurityDecidesForEveryKindOfChange)
{
    RealtimeClient memberAll(server.app().baseUrl(), anonKey());
    RealtimeClient memberOther(server.app().baseUrl(), anonKey());
    RealtimeClient outsiderAll(server.app().baseUrl(), anonKey());
    RealtimeClient outsiderRoom(server.app().baseUrl(), anonKey());
    subscribe(memberAll, token(member));
    subscribe(memberOther, token(member), QStringLiteral("room=eq.") + otherRoom);
    subscribe(outsiderAll, token(outsider));
    subscribe(outsiderRoom, token(outsider), QStringLiteral("room=eq.") + room);
    // A role without the right to read the table, asked about in the same batch.
    RealtimeClient anonymous(server.app().baseUrl(), anonKey());
    subscribe(anonymous, anonKey());

    const QString kept = newId();
    const QString moved = newId();
    server.database().exec(QStringLiteral(R"sql(
        insert into public.rt_messages (id, room, body) values ('%1', '%3', 'kept');
        update public.rt_messages set body = 'kept, edited' where id = '%1';
        begin;
        insert into public.rt_messages (id, room, body) values ('%2', '%3', 'secret');
        update public.rt_messages set room = '%4', body = 'moved' where id = '%2';
        commit;
    )sql").arg(kept, moved, room, otherRoom).toUtf8());
    // A version is checked against the row as it is when the server reads it:
    // a row deleted by then is only announced as deleted.
    waitForCount(memberAll, 2);
    waitForCount(outsiderAll, 1);
    server.database().exec(QStringLiteral(R"sql(
        delete from public.rt_messages where id = '%1';
        insert into public.rt_messages (room, body) values ('%2', 'theirs');
    )sql").arg(kept, otherRoom).toUtf8());

    waitForCount(memberAll, 3);
    waitForCount(outsiderAll, 3);
    RealtimeClient::pump(300);
    // The moved row's first version was in the member's room but is read after it
    // moved: nobody gets it (the outsider must not, the member cannot be checked);
    // its move reaches the outsider only.
    EXPECT_EQ(received(memberAll), (QStringList{"INSERT kept", "UPDATE kept, edited", "DELETE "}));
    EXPECT_EQ(received(outsiderAll), (QStringList{"UPDATE moved", "DELETE ", "INSERT theirs"}));
    // Filters pick before visibility: the member sees nothing of the outsider's room,
    // the outsider only the key of a deleted row of the room it filtered on.
    EXPECT_TRUE(received(memberOther).isEmpty());
    for (const QString &event : received(anonymous)) {
        EXPECT_TRUE(event.startsWith(QLatin1String("DELETE"))) << event.toStdString();
    }
    EXPECT_EQ(received(outsiderRoom), QStringList{"DELETE "});
    const QList<QJsonObject> deletes = outsiderRoom.frames(QStringLiteral("postgres_changes"));
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(changeData(deletes[0]).value("record").toObject(), QJsonObject());
    EXPECT_EQ(changeData(deletes[0]).value("old_record").toObject(), (QJsonObject{{"id", kept}}));
}

// A row too large for a change notice is announced by key and read back as each
// subscriber, still filtered and still under row-level security.
TEST_F(RealtimeBatches, RowsTooLargeForANoticeAreReadBackPerSubscriber)
{
    RealtimeClient reader(server.app().baseUrl(), anonKey());
    RealtimeClient byBody(server.app().baseUrl(), anonKey());
    RealtimeClient stranger(server.app().baseUrl(), anonKey());
    const QString large(9000, QLatin1Char('y'));
    subscribe(reader, token(member), QStringLiteral("room=eq.") + room);
    subscribe(byBody, token(member), QStringLiteral("body=eq.") + large);
    subscribe(stranger, token(outsider));
    server.database().exec(QStringLiteral(R"sql(
        insert into public.rt_messages (room, body) values ('%1', '%2');
        insert into public.rt_messages (room, body) values ('%1', '%2z');
        update public.rt_messages set body = body || 'w' where body = '%2z';
    )sql").arg(room, large).toUtf8());
    waitForCount(reader, 3);
    RealtimeClient::pump(300);
    const QStringList events = received(reader);
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0], QStringLiteral("INSERT ") + large);
    EXPECT_TRUE(events[1].startsWith(QStringLiteral("INSERT ") + large));
    EXPECT_EQ(events[2], QStringLiteral("UPDATE ") + large + QStringLiteral("zw"));
    EXPECT_EQ(received(byBody), QStringList{QStringLiteral("INSERT ") + large});
    EXPECT_TRUE(stranger.frames(QStringLiteral("postgres_changes")).isEmpty());
}

// How an announced version is judged depends on what the table's read policies
// look at: nothing (no row-level security: every version goes out), named columns
// (the fixture's table: versions whose room still holds), or the whole row (then
// only a version the row still equals).
TEST_F(RealtimeBatches, WhatTheReadPoliciesLookAtDecidesWhichVersionsGoOut)
{
    server.database().exec(QStringLiteral(R"sql(
        create table public.rt_open (id int primary key, body text not null);
        create table public.rt_whole (id int primary key, owner uuid not null, body text not null);
        create function public.rt_whole_mine(r public.rt_whole) returns boolean language sql stable
          as 'select r.owner = auth.uid()';
        alter table public.rt_whole enable row level security;
        create policy whole_row on public.rt_whole for select using (public.rt_whole_mine(rt_whole));
        grant select on public.rt_open, public.rt_whole to authenticated;
        select realtime.publish_table('public.rt_open');
        select realtime.publish_table('public.rt_whole');
    )sql").toUtf8());
    struct Case {
        QString table;
        QString insert; // columns and values of the first version
        QStringList expected;
    };
    const Case cases[] = {
        {"rt_open", "(id, body) values (1, 'first')", {"INSERT first", "UPDATE second"}},
        {"rt_whole", "(id, owner, body) values (1, '" + member + "', 'first')", {"UPDATE second"}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.table.toStdString());
        RealtimeClient reader(server.app().baseUrl(), anonKey());
        const QJsonArray changes{QJsonObject{{"event", "*"}, {"schema", "public"}, {"table", each.table}}};
        ASSERT_EQ(reader.join(QStringLiteral("realtime:t"), changes, token(member)).value("status").toString(),
                  QStringLiteral("ok"));
        server.database().exec(QStringLiteral("begin; insert into public.%1 %2; update public.%1 set body = 'second'; commit;")
                                   .arg(each.table, each.insert)
                                   .toUtf8());
        waitForCount(reader, 1);
        RealtimeClient::pump(300);
        EXPECT_EQ(received(reader), each.expected);
    }
}

} // namespace
