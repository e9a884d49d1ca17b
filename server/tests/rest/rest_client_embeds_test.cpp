/*
 * Checks that each embedded select string the desktop client sends resolves against a schema
 * shaped like the app's. The test drops the fixture's own tables and builds one-row tables under
 * the app's names, linked by foreign keys. It grants anon read access, then sends each select as
 * an anonymous GET and compares the first returned row with the expected JSON object. The cases
 * cover every embed form the client uses: bare table names, a constraint hint after '!', and
 * alias:column forms that follow a foreign-key column.
 */
#include "RestFixture.h"

using namespace lumivra::testing;

using RestClientEmbeds = RestFixture;

// The embedded selects the desktop client sends, verbatim, over tables shaped
// like the app's (one row each, linked).
TEST_F(RestClientEmbeds, EveryClientSelectStringResolves)
{
    // The first drop has no 'if exists', so the fixture must have created all four of those
    // tables, and cascade also removes anything depending on them. Each table gets exactly one
    // row, so the first row is fixed without an order parameter. parent_child_links,
    // school_members and commission_ledger each carry two foreign keys to profiles, so a bare
    // profiles(...) embed on them would be ambiguous. That is why their cases name one key, either
    // by constraint name (PostgreSQL's default table_column_fkey) or by an alias:column form.
    server->database().exec(R"SQL(
drop table public.class_members, public.links, public.classes, public.people cascade;
-- The app's tables of these names are replaced by minimal stand-ins.
drop table if exists public.profiles, public.teacher_class_students, public.homework,
  public.homework_submissions, public.beliefs, public.belief_reasons, public.parent_child_links,
  public.conversation_members, public.school_members, public.commission_ledger cascade;
create table public.profiles (id uuid primary key, display_name text, unique_code text, tier text);
create table public.classes (id bigint primary key, name text, teacher_id uuid references public.profiles (id));
create table public.teacher_class_students (
  class_id bigint references public.classes (id), student_id uuid references public.profiles (id),
  primary key (class_id, student_id));
create table public.homework (id bigint primary key, class_id bigint references public.classes (id),
  teacher_id uuid references public.profiles (id), title text);
create table public.homework_submissions (id bigint primary key,
  homework_id bigint references public.homework (id), student_id uuid references public.profiles (id), status text);
create table public.beliefs (id bigint primary key, student_id uuid references public.profiles (id), title text);
create table public.belief_reasons (id bigint primary key, belief_id bigint references public.beliefs (id));
create table public.parent_child_links (parent_id uuid references public.profiles (id),
  child_id uuid references public.profiles (id), primary key (parent_id, child_id));
create table public.conversation_members (conversation_id bigint, member_id uuid references public.profiles (id),
  primary key (conversation_id, member_id));
create table public.school_members (school_id uuid references public.profiles (id),
  member_id uuid references public.profiles (id), member_role text, primary key (school_id, member_id));
create table public.commission_ledger (id bigint primary key, agent_id uuid references public.profiles (id),
  subscriber_id uuid references public.profiles (id));
grant select on all tables in schema public to anon;
insert into public.profiles values
  ('11111111-1111-1111-1111-111111111111', 'Tess', 'T1', 'gold'),
  ('22222222-2222-2222-2222-222222222222', 'Sam', 'S2', 'free');
insert into public.classes values (1, 'Maths', '11111111-1111-1111-1111-111111111111');
insert into public.teacher_class_students values (1, '22222222-2222-2222-2222-222222222222');
insert into public.homework values (1, 1, '11111111-1111-1111-1111-111111111111', 'Sums');
insert into public.homework_submissions values (1, 1, '22222222-2222-2222-2222-222222222222', 'submitted');
insert into public.beliefs values (1, '22222222-2222-2222-2222-222222222222', 'I can');
insert into public.belief_reasons values (1, 1);
insert into public.parent_child_links values
  ('11111111-1111-1111-1111-111111111111', '22222222-2222-2222-2222-222222222222');
insert into public.conversation_members values (1, '22222222-2222-2222-2222-222222222222');
insert into public.school_members values
  ('11111111-1111-1111-1111-111111111111', '22222222-2222-2222-2222-222222222222', 'student');
insert into public.commission_ledger values
  (1, '11111111-1111-1111-1111-111111111111', '22222222-2222-2222-2222-222222222222');
)SQL");
    // Each case is a table to read, the select string exactly as the client sends it, and the row
    // expected first in the reply.
    const struct {
        const char *table;
        const char *select;
        const char *expected; // the first row
    } cases[] = {
        {"classes", "id, name, teacher_class_students(student_id)",
         R"({"id":1,"name":"Maths","teacher_class_students":[{"student_id":"22222222-2222-2222-2222-222222222222"}]})"},
        {"classes", "teacher_class_students(profiles(id, display_name))",
         R"({"teacher_class_students":[{"profiles":{"id":"22222222-2222-2222-2222-222222222222","display_name":"Sam"}}]})"},
        {"teacher_class_students", "profiles(id, display_name, unique_code)",
         R"({"profiles":{"id":"22222222-2222-2222-2222-222222222222","display_name":"Sam","unique_code":"S2"}})"},
        {"homework", "id, class_id, title, classes(name)", R"({"id":1,"class_id":1,"title":"Sums","classes":{"name":"Maths"}})"},
        {"homework", "title, classes(name), homework_submissions(status)",
         R"({"title":"Sums","classes":{"name":"Maths"},"homework_submissions":[{"status":"submitted"}]})"},
        {"homework", "title, homework_submissions(status, student_id)",
         R"({"title":"Sums","homework_submissions":[{"status":"submitted","student_id":"22222222-2222-2222-2222-222222222222"}]})"},
        {"homework_submissions", "student_id, status, profiles(display_name)",
         R"({"student_id":"22222222-2222-2222-2222-222222222222","status":"submitted","profiles":{"display_name":"Sam"}})"},
        {"beliefs", "id, title, belief_reasons(id)", R"({"id":1,"title":"I can","belief_reasons":[{"id":1}]})"},
        {"parent_child_links", "profiles!parent_child_links_child_id_fkey(id, display_name, unique_code, tier)",
         R"({"profiles":{"id":"22222222-2222-2222-2222-222222222222","display_name":"Sam","unique_code":"S2","tier":"free"}})"},
        {"parent_child_links", "child:child_id(display_name)", R"({"child":{"display_name":"Sam"}})"},
        {"conversation_members", "profiles(display_name)", R"({"profiles":{"display_name":"Sam"}})"},
        {"school_members", "member:member_id(id, display_name, unique_code)",
         R"({"member":{"id":"22222222-2222-2222-2222-222222222222","display_name":"Sam","unique_code":"S2"}})"},
        {"commission_ledger", "id, subscriber:subscriber_id(display_name)", R"({"id":1,"subscriber":{"display_name":"Sam"}})"},
    };
    for (const auto &c : cases) {
        QUrlQuery query;
        // Spaces inside the select are written as %20 before the value goes into the query. The
        // request line then holds no literal space, and the server must decode them and accept
        // spaces between embed columns.
        query.addQueryItem(QStringLiteral("select"), QString::fromLatin1(c.select).replace(u' ', QStringLiteral("%20")));
        const auto reply = get(QStringLiteral("/rest/v1/%1?%2").arg(QLatin1String(c.table), query.toString()));
        // ASSERT stops at the first case that fails to resolve, and its message names the table,
        // the select and the server's error body.
        ASSERT_EQ(reply.status, 200) << c.table << " select=" << c.select << ' ' << reply.body.constData();
        // Only the first array element is compared, as a QJsonObject, so key order in the reply
        // does not matter. An embed along a key held by the outer row comes back as an object, for
        // example homework to classes. The reverse direction comes back as an array, for example
        // classes to teacher_class_students.
        EXPECT_EQ(reply.json().array().at(0).toObject(), QJsonDocument::fromJson(c.expected).object())
            << c.table << " select=" << c.select << ' ' << reply.body.constData();
    }
}
