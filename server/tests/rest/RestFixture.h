/*
 * Defines a gtest fixture that starts a fresh TestServer for each test and, in SetUp, replaces the
 * app's classes table with a small stand-alone schema of seed rows and RPC functions. The schema
 * holds people, classes, class members, parent links and owner-only notes under row-level
 * security. Helpers sign user tokens and the anon key with one fixed secret, send REST requests
 * carrying that key, and read results back either as column lists or as SQL counts.
 */
#pragma once

#include "auth/Jwt.h"
#include "support/TestServer.h"

#include <QDateTime>
#include <QThread>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace lumivra::testing {

// These fixed ids match the seeded Alice, Bob and Cara rows, so tokenFor(kAlice) acts as the owner
// of Alice's two notes.
inline const QString kAlice = QStringLiteral("11111111-1111-1111-1111-111111111111");
inline const QString kBob = QStringLiteral("22222222-2222-2222-2222-222222222222");
inline const QString kCara = QStringLiteral("33333333-3333-3333-3333-333333333333");

// A server over a small schema of people, classes, members, parent links and
// private notes (row-level security: owners only), plus functions for RPC.
class RestFixture : public ::testing::Test {
protected:
    // Every token the helpers build is signed with this secret, both user tokens and the anon key.
    static constexpr const char *kSecret = "test-secret-test-secret-test-secret-0123456789";

    // The schema is rebuilt on a new server for each test, so writes in one test never reach the
    // next. Selecting touching_view inserts a side_effects row, so that table's count shows
    // whether the view was evaluated. secrets gets no grant here. A note body must stay under 40
    // characters. Bob's and Cara's nicknames hold a comma and a double quote, characters that need
    // quoting.
    void SetUp() override
    {
        server = std::make_unique<TestServer>();
        // The app's own "classes" table is set aside for this stand-alone schema.
        server->database().exec(R"SQL(
drop table if exists public.classes cascade;
create table public.people (
  id uuid primary key, display_name text not null default '', age int, nickname text,
  active boolean not null default true);
create table public.classes (
  id bigint primary key, name text not null unique,
  teacher_id uuid references public.people (id), rank int);
create table public.class_members (
  class_id bigint not null references public.classes (id) on delete cascade,
  student_id uuid not null references public.people (id),
  primary key (class_id, student_id));
create table public.links (
  id bigserial primary key,
  parent_id uuid not null references public.people (id),
  child_id uuid not null,
  constraint links_child_id_fkey foreign key (child_id) references public.people (id));
create table public.notes (
  id bigserial primary key,
  owner_id uuid not null default auth.uid(),
  body text not null check (length(body) < 40));
alter table public.notes enable row level security;
create policy notes_owner on public.notes for all to authenticated
  using (owner_id = auth.uid()) with check (owner_id = auth.uid());
create table public.secrets (id int primary key, value text);
create table public.side_effects (id bigserial primary key, at timestamptz default now());
create function public.record_side_effect() returns int language sql volatile
  as $$ insert into public.side_effects default values returning 1 $$;
create view public.touching_view as select public.record_side_effect() as n;

grant select on public.people, public.classes, public.class_members, public.links, public.touching_view
  to anon, authenticated;
grant insert, update, delete on public.people, public.classes, public.class_members to authenticated;
grant select, insert, update, delete on public.notes to authenticated;
grant usage on all sequences in schema public to authenticated;
grant insert on public.side_effects to anon, authenticated;
grant usage on sequence public.side_effects_id_seq to anon, authenticated;

insert into public.people (id, display_name, age, nickname, active) values
  ('11111111-1111-1111-1111-111111111111', 'Alice', 34, null, true),
  ('22222222-2222-2222-2222-222222222222', 'Bob', 12, 'bobby, jr', true),
  ('33333333-3333-3333-3333-333333333333', 'Cara', null, 'C"C', false);
insert into public.classes (id, name, teacher_id, rank) values
  (1, 'Maths', '11111111-1111-1111-1111-111111111111', 2),
  (2, 'Art', null, null),
  (3, 'Music', '11111111-1111-1111-1111-111111111111', 1);
insert into public.class_members values (1, '22222222-2222-2222-2222-222222222222'),
  (1, '33333333-3333-3333-3333-333333333333');
insert into public.links (parent_id, child_id) values
  ('11111111-1111-1111-1111-111111111111', '22222222-2222-2222-2222-222222222222');
insert into public.notes (owner_id, body) values
  ('11111111-1111-1111-1111-111111111111', 'alice one'),
  ('11111111-1111-1111-1111-111111111111', 'alice two'),
  ('22222222-2222-2222-2222-222222222222', 'bob one');

create function public.add_numbers(a int, b int default 1) returns int
  language sql immutable as $$ select a + b $$;
create function public.person_named(p_name text) returns public.people
  language sql stable as $$ select * from public.people where display_name = p_name $$;
create function public.people_older_than(p_age int) returns setof public.people
  language sql stable as $$ select * from public.people where age > p_age order by age $$;
create function public.class_sizes() returns table (class_name text, size bigint)
  language sql stable as $$
    select c.name, count(m.student_id) from public.classes c
    left join public.class_members m on m.class_id = c.id group by c.name order by c.name $$;
create function public.do_nothing() returns void language sql as $$ select $$;
create function public.refuse(p_message text) returns void language plpgsql
  as $$ begin raise exception '%', p_message; end $$;
create function public.who_am_i() returns uuid language sql stable as $$ select auth.uid() $$;
create function public.sum_all(p_values int[]) returns int language sql immutable
  as $$ select sum(v)::int from unnest(p_values) v $$;
)SQL");
    }

    // Resetting the pointer stops this test's server before the next SetUp creates another.
    void TearDown() override { server.reset(); }

    static QByteArray tokenFor(const QString &userId, qint64 expiresIn = 3600)
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        return auth::Jwt::sign(QJsonObject{{QStringLiteral("sub"), userId},
                                           {QStringLiteral("role"), QStringLiteral("authenticated")},
                                           {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                           {QStringLiteral("email"), userId.left(4) + QStringLiteral("@example.com")},
                                           {QStringLiteral("iat"), now},
                                           {QStringLiteral("exp"), now + expiresIn}},
                               kSecret);
    }
    static QByteArray anonToken() { return auth::Jwt::anonKey(kSecret); }

    // A request with the given token (anon key by default) and extra headers.
    HttpResult call(const QByteArray &method, const QString &path, const QByteArray &body = {},
                    const QByteArray &token = {}, QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        // An empty token falls back to the anon key as bearer, and the anon key is always sent as
        // apikey.
        const QByteArray bearer = token.isEmpty() ? anonToken() : token;
        headers.append({"apikey", anonToken()});
        headers.append({"Authorization", "Bearer " + bearer});
        return server->request(method, path, body, headers);
    }
    HttpResult get(const QString &path, const QByteArray &token = {},
                   QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        return call("GET", path, {}, token, std::move(headers));
    }

    static QStringList field(const QJsonArray &rows, const QString &name)
    {
        QStringList values;
        for (const QJsonValue &row : rows) {
            const QJsonValue value = row.toObject().value(name);
            values.append(value.isDouble() ? QString::number(value.toDouble()) : value.toString());
        }
        return values;
    }

    // The name is pasted into the query as given, so a schema-qualified name works; the count
    // comes back as text, e.g. "3" for the seeded notes.
    QString count(const QByteArray &table) { return server->database().scalar("select count(*) from " + table); }

    // The server is null until SetUp runs and is owned by the fixture for the rest of the test.
    std::unique_ptr<TestServer> server;
};

inline QString str(const QByteArray &bytes) { return QString::fromUtf8(bytes); }

} // namespace lumivra::testing
