/*
 * Provides the realtime tests' base fixture. It starts a test server with a given heartbeat
 * timeout and worker count, then creates two row-level-secured tables: memberships, and messages
 * that only members of a message's room may read. The messages table is published to realtime, and
 * `member` is seeded into `room` and `outsider` into `otherRoom`. Helpers mint a user's JWT or the
 * anon key, build a room-filtered postgres_changes subscription, insert a message and unpack
 * change frames.
 */
#pragma once

#include "RealtimeClient.h"

#include "auth/Jwt.h"
#include "realtime/RealtimeHub.h"
#include "support/TestServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUuid>

#include <gtest/gtest.h>

namespace lumivra::testing {

inline QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A chat-like table with row-level security: members of a room read its messages.
class RealtimeFixture : public ::testing::Test {
protected:
    // Tests that need a shorter heartbeat timeout or more request threads pass them through to the
    // server config.
    explicit RealtimeFixture(int heartbeatTimeoutMs = 60000, int requestThreads = 1)
        : server([heartbeatTimeoutMs, requestThreads](config::ServerConfig &config) {
              config.realtimeHeartbeatTimeoutMs = heartbeatTimeoutMs;
              config.workers = requestThreads;
          })
    {
        // The ids below are declared after server, but all members are initialised before this
        // body runs, so they are ready for the %1–%4 arguments.
        server.database().exec(QStringLiteral(R"sql(
            create table public.rt_members (room uuid not null, member uuid not null, primary key (room, member));
            create table public.rt_messages (
              id uuid primary key default gen_random_uuid(),
              room uuid not null,
              sender uuid,
              body text not null,
              created_at timestamptz not null default now());
            alter table public.rt_members enable row level security;
            alter table public.rt_messages enable row level security;
            grant select on public.rt_members, public.rt_messages to authenticated;
            create policy own_memberships on public.rt_members for select using (member = auth.uid());
            create policy room_members_read on public.rt_messages for select
              using (exists (select 1 from public.rt_members m where m.room = rt_messages.room and m.member = auth.uid()));
            select realtime.publish_table('public.rt_messages');
            insert into public.rt_members (room, member) values ('%1', '%2'), ('%3', '%4');
        )sql").arg(room, member, otherRoom, outsider).toUtf8());
    }

    QByteArray token(const QString &userId, qint64 expiresIn = 3600)
    {
        // The claims make the token act as an authenticated user whose uid is userId. Expiry is
        // now + expiresIn, so a negative expiresIn yields a token that has already expired.
        return auth::Jwt::sign(QJsonObject{{QStringLiteral("role"), QStringLiteral("authenticated")},
                                           {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                           {QStringLiteral("sub"), userId},
                                           {QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + expiresIn}},
                               server.app().config().jwtSecret);
    }
    QByteArray anonKey() { return auth::Jwt::anonKey(server.app().config().jwtSecret); }

    QJsonArray roomChanges(const QString &roomId, const QString &event = QStringLiteral("*")) const
    {
        // The default "*" covers every change kind. The filter "room=eq.<id>" narrows the
        // subscription to one room.
        return QJsonArray{QJsonObject{{QStringLiteral("event"), event},
                                      {QStringLiteral("schema"), QStringLiteral("public")},
                                      {QStringLiteral("table"), QStringLiteral("rt_messages")},
                                      {QStringLiteral("filter"), QStringLiteral("room=eq.") + roomId}}};
    }

    void insertMessage(const QString &roomId, const QString &body)
    {
        // Every message is sent by `member`, whatever room it goes to.
        server.database().exec(QStringLiteral("insert into public.rt_messages (room, sender, body) values ('%1', '%2', '%3')")
                                   .arg(roomId, member, body)
                                   .toUtf8());
    }

    static bool isChange(const QJsonObject &frame)
    {
        return frame.value(QStringLiteral("event")).toString() == QLatin1String("postgres_changes");
    }
    // Returns payload.data of a change frame, or an empty object when either level is missing.
    static QJsonObject changeData(const QJsonObject &frame)
    {
        return frame.value(QStringLiteral("payload")).toObject().value(QStringLiteral("data")).toObject();
    }

    TestServer server;
    QString room = newId();
    QString otherRoom = newId();
    QString member = newId();
    QString outsider = newId();
};

} // namespace lumivra::testing
