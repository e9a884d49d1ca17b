/*
 * Exercises the read side of the REST endpoint against the fixture's people, classes,
 * class_members, links and notes tables. It covers column renames and Content-Range, the
 * single-object Accept header, foreign-key embeds with hints, aliases and !inner, and every filter
 * operator with its negation. It also covers ordering with null placement, paging, row-level
 * security per caller, read-only GETs, and how the schema cache picks up tables and columns
 * changed while the server runs. Each test sends HTTP requests through the fixture's get and call
 * helpers and checks status, headers and JSON. Database state is checked directly through the
 * fixture's database handle where a write must be seen or ruled out.
 */
#include "RestFixture.h"

#include <QElapsedTimer>

using namespace lumivra::testing;

using RestRead = RestFixture;

TEST_F(RestRead, ListsRowsAsAJsonArrayWithRenamedColumns)
{
    // title:name renames the name column in the output, and order=id fixes the order as Maths,
    // Art, Music.
    const auto reply = get(QStringLiteral("/rest/v1/classes?select=id,title:name&order=id"));
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_TRUE(reply.header("content-type").startsWith("application/json"));
    // Content-Range gives the first and last row index and then the total. The total is '*'
    // because no count was asked for.
    EXPECT_EQ(reply.header("content-range"), "0-2/*");
    EXPECT_EQ(reply.json(), QJsonDocument::fromJson(R"([{"id":1,"title":"Maths"},{"id":2,"title":"Art"},
                                                       {"id":3,"title":"Music"}])"));

    // No select: every column; an empty result is [].
    const auto all = get(QStringLiteral("/rest/v1/classes?id=eq.2"));
    // Without select, every column comes back in table order. Art has no teacher and no rank, so
    // both are JSON null.
    EXPECT_EQ(all.json(), QJsonDocument::fromJson(R"([{"id":2,"name":"Art","teacher_id":null,"rank":null}])"));
    const auto none = get(QStringLiteral("/rest/v1/classes?id=eq.99&select=*"));
    EXPECT_EQ(none.status, 200);
    EXPECT_EQ(none.body, "[]");
    EXPECT_EQ(none.header("content-range"), "*/*");
}

TEST_F(RestRead, SingleObjectAcceptGivesOneBareObjectOr406)
{
    // This Accept value asks for a single bare object in place of the usual array.
    const QList<QPair<QByteArray, QByteArray>> single = {{"Accept", "application/vnd.pgrst.object+json"}};
    const auto one = get(QStringLiteral("/rest/v1/classes?select=name&id=eq.1"), {}, single);
    ASSERT_EQ(one.status, 200);
    EXPECT_EQ(one.json().object(), (QJsonObject{{QStringLiteral("name"), QStringLiteral("Maths")}}));
    EXPECT_TRUE(one.header("content-type").startsWith("application/vnd.pgrst.object+json"));

    // Both zero rows (no id 99) and two rows (id > 1 matches Art and Music) fail the single-object
    // request. The row count is reported in details.
    const struct {
        const char *query;
        int rows;
    } cases[] = {{"id=eq.99", 0}, {"id=gt.1", 2}};
    for (const auto &c : cases) {
        const auto reply = get(QStringLiteral("/rest/v1/classes?") + QLatin1String(c.query), {}, single);
        EXPECT_EQ(reply.status, 406) << c.query;
        // hint must be present as JSON null, not left out of the object.
        EXPECT_EQ(reply.json().object(),
                  (QJsonObject{{QStringLiteral("code"), QStringLiteral("PGRST116")},
                               {QStringLiteral("message"),
                                QStringLiteral("JSON object requested, multiple (or no) rows returned")},
                               {QStringLiteral("details"), QStringLiteral("The result contains %1 rows").arg(c.rows)},
                               {QStringLiteral("hint"), QJsonValue::Null}}))
            << c.query;
    }
}

// Starting from classes, people is followed through teacher_id and yields one object, or null when
// Art has no teacher. class_members is followed the other way and yields an array, empty for Art.
// Each member row in turn embeds its own person.
TEST_F(RestRead, EmbedsFollowForeignKeysBothWaysAndNest)
{
    // to-one (object or null) and to-many (array), nested two levels.
    const auto reply = get(QStringLiteral(
        "/rest/v1/classes?select=name,people(display_name),class_members(student_id,people(display_name))"
        "&order=id&id=lte.2"));
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(reply.json(), QJsonDocument::fromJson(R"([
      {"name":"Maths","people":{"display_name":"Alice"},"class_members":[
        {"student_id":"22222222-2222-2222-2222-222222222222","people":{"display_name":"Bob"}},
        {"student_id":"33333333-3333-3333-3333-333333333333","people":{"display_name":"Cara"}}]},
      {"name":"Art","people":null,"class_members":[]}])"));

    // The embed strings the client sends, with spaces.
    const auto hinted = get(QStringLiteral(
        "/rest/v1/links?select=people!links_child_id_fkey(id, display_name)&parent_id=eq.") + kAlice);
    EXPECT_EQ(hinted.json(), QJsonDocument::fromJson(
        R"([{"people":{"id":"22222222-2222-2222-2222-222222222222","display_name":"Bob"}}])"));
    // child:child_id follows the key on the child_id column. mum:people!parent_id uses a column
    // name as the hint and renames the embed to mum.
    const auto aliased = get(QStringLiteral("/rest/v1/links?select=child:child_id(display_name),"
                                            "mum:people!parent_id(display_name)"));
    EXPECT_EQ(aliased.json(), QJsonDocument::fromJson(
        R"([{"child":{"display_name":"Bob"},"mum":{"display_name":"Alice"}}])"));
    // Read from people, the same constraint is followed backwards, so kids is an array of the
    // links in which Bob is the child.
    const auto reverse = get(QStringLiteral("/rest/v1/people?select=display_name,"
                                            "kids:links!links_child_id_fkey(id)&id=eq.") + kBob);
    EXPECT_EQ(reverse.json(), QJsonDocument::fromJson(R"([{"display_name":"Bob","kids":[{"id":1}]}])"));

    // !inner keeps only parents that have a match.
    const auto inner = get(QStringLiteral("/rest/v1/classes?select=name,people!inner(display_name)&order=id"));
    EXPECT_EQ(field(inner.json().array(), QStringLiteral("name")), (QStringList{"Maths", "Music"}));
}

TEST_F(RestRead, AmbiguousAndUnknownEmbedsAreRefusedLikePostgrest)
{
    // Two keys from links to people make a bare embed ambiguous. The reply is 300, details list
    // both relationships, and the hint shows how to disambiguate.
    const auto ambiguous = get(QStringLiteral("/rest/v1/links?select=people(display_name)"));
    EXPECT_EQ(ambiguous.status, 300);
    const QJsonObject body = ambiguous.json().object();
    EXPECT_EQ(body.value(QStringLiteral("code")).toString(), QStringLiteral("PGRST201"));
    EXPECT_EQ(body.value(QStringLiteral("details")).toArray().size(), 2);
    EXPECT_TRUE(body.value(QStringLiteral("hint")).toString().contains(QStringLiteral("people!links_child_id_fkey")));

    // notes has no foreign-key path to classes, so the embed is unknown and refused rather than
    // returned empty.
    const auto unknown = get(QStringLiteral("/rest/v1/classes?select=name,notes(body)"));
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("PGRST200"));
    const auto badHint = get(QStringLiteral("/rest/v1/links?select=people!no_such_fkey(id)"));
    EXPECT_EQ(badHint.status, 400);
}

// The fixture ages are Alice 34, Bob 12 and Cara null, so each case lists the names expected in
// display_name order.
TEST_F(RestRead, EveryFilterAndItsNegation)
{
    const struct {
        const char *filter;
        QStringList names;
    } cases[] = {
        {"display_name=eq.Bob", {"Bob"}},
        {"display_name=neq.Bob", {"Alice", "Cara"}},
        {"age=gt.12", {"Alice"}},
        {"age=gte.12", {"Alice", "Bob"}},
        {"age=lt.34", {"Bob"}},
        {"age=lte.34", {"Alice", "Bob"}},
        {"display_name=like.*li*", {"Alice"}},
        {"display_name=ilike.B*", {"Bob"}},
        {"display_name=in.(Alice,Cara)", {"Alice", "Cara"}},
        {"nickname=in.(%22bobby,%20jr%22,%22C%5C%22C%22)", {"Bob", "Cara"}},
        {"display_name=in.()", {}},
        {"age=is.null", {"Cara"}},
        {"active=is.true", {"Alice", "Bob"}},
        {"active=is.false", {"Cara"}},
        {"display_name=not.eq.Bob", {"Alice", "Cara"}},
        {"display_name=not.in.(Alice,Bob)", {"Cara"}},
        {"age=not.is.null", {"Alice", "Bob"}},
        {"age=not.gt.20", {"Bob"}},
        {"display_name=eq.a%20b+c", {}},
        {"age=gte.10&age=lt.20", {"Bob"}},
    };
    for (const auto &c : cases) {
        const auto reply = get(QStringLiteral("/rest/v1/people?select=display_name&order=display_name&")
                               + QLatin1String(c.filter));
        ASSERT_EQ(reply.status, 200) << c.filter << ' ' << reply.body.constData();
        EXPECT_EQ(field(reply.json().array(), QStringLiteral("display_name")), c.names) << c.filter;
    }
    // Each bad filter is refused as a parse error: an unknown operator, a missing value, an
    // unclosed in list, an is value other than null/true/false, and not followed by a bare value.
    for (const char *bad : {"age=between.1", "age=eq", "display_name=in.(a,b", "age=is.maybe", "age=not.7"}) {
        const auto reply = get(QStringLiteral("/rest/v1/people?") + QLatin1String(bad));
        EXPECT_EQ(reply.status, 400) << bad;
        EXPECT_EQ(reply.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("PGRST100")) << bad;
    }
}

// Art's rank is null and Maths ranks below Music in descending order, so the cases show null
// placement. Ascending order puts nulls last by default and descending order puts them first,
// unless nullsfirst or nullslast overrides it.
TEST_F(RestRead, OrderWithNullsAndPaging)
{
    const struct {
        const char *query;
        QStringList names;
        QByteArray range;
    } cases[] = {
        {"order=rank.asc", {"Music", "Maths", "Art"}, "0-2/*"},
        {"order=rank.asc.nullsfirst", {"Art", "Music", "Maths"}, "0-2/*"},
        {"order=rank.desc", {"Art", "Maths", "Music"}, "0-2/*"},
        {"order=rank.desc.nullslast", {"Maths", "Music", "Art"}, "0-2/*"},
        {"order=teacher_id.nullsfirst,name.desc", {"Art", "Music", "Maths"}, "0-2/*"},
        {"order=id&limit=2", {"Maths", "Art"}, "0-1/*"},
        {"order=id&limit=2&offset=1", {"Art", "Music"}, "1-2/*"},
        {"order=id&offset=3", {}, "*/*"},
    };
    for (const auto &c : cases) {
        const auto reply = get(QStringLiteral("/rest/v1/classes?select=name&") + QLatin1String(c.query));
        ASSERT_EQ(reply.status, 200) << c.query << ' ' << reply.body.constData();
        EXPECT_EQ(field(reply.json().array(), QStringLiteral("name")), c.names) << c.query;
        EXPECT_EQ(reply.header("content-range"), c.range) << c.query;
    }
    // The bad cases are an unknown direction, a negative limit, a non-numeric offset and an
    // unknown column. Each is refused rather than ignored.
    for (const char *bad : {"order=rank.sideways", "limit=-1", "offset=ten", "order=nope"}) {
        EXPECT_EQ(get(QStringLiteral("/rest/v1/classes?") + QLatin1String(bad)).status, 400) << bad;
    }
}

TEST_F(RestRead, RowLevelSecurityDecidesWhatEachCallerSees)
{
    // Each caller sees only the rows the notes policy allows for the id in their token.
    const auto alice = get(QStringLiteral("/rest/v1/notes?select=body&order=id"), tokenFor(kAlice));
    EXPECT_EQ(field(alice.json().array(), QStringLiteral("body")), (QStringList{"alice one", "alice two"}));
    const auto bob = get(QStringLiteral("/rest/v1/notes?select=body"), tokenFor(kBob));
    EXPECT_EQ(field(bob.json().array(), QStringLiteral("body")), (QStringList{"bob one"}));
    const auto cara = get(QStringLiteral("/rest/v1/notes"), tokenFor(kCara));
    EXPECT_EQ(cara.body, "[]");
    // Filters cannot reach past the policy.
    const auto peek = get(QStringLiteral("/rest/v1/notes?owner_id=eq.") + kAlice, tokenFor(kBob));
    EXPECT_EQ(peek.body, "[]");
    // anon has no grant on notes at all.
    const auto anon = get(QStringLiteral("/rest/v1/notes"));
    // With no token the request runs as anon. anon lacks the table privilege, so the reply is a
    // 401 carrying the privilege error code.
    EXPECT_EQ(anon.status, 401);
    EXPECT_EQ(anon.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("42501"));
}

TEST_F(RestRead, GetRunsReadOnlySoSideEffectsAreRefused)
{
    // A GET runs in a read-only transaction, so a view whose reading performs a write fails with
    // the read-only transaction error, mapped to 405.
    const auto view = get(QStringLiteral("/rest/v1/touching_view"));
    EXPECT_EQ(view.status, 405) << view.body.constData();
    EXPECT_EQ(view.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("25006"));
    const auto rpc = get(QStringLiteral("/rest/v1/rpc/record_side_effect"));
    EXPECT_EQ(rpc.status, 405);
    // The count staying at 0 shows the refused RPC wrote nothing before failing.
    EXPECT_EQ(count("public.side_effects"), QStringLiteral("0"));
    // The same function through POST is a write and runs.
    EXPECT_EQ(call("POST", QStringLiteral("/rest/v1/rpc/record_side_effect"), "{}").status, 200);
    EXPECT_EQ(count("public.side_effects"), QStringLiteral("1"));
}

TEST_F(RestRead, TablesCreatedAfterStartAreFoundWithoutARestart)
{
    // This first request makes the schema cache load, so the later requests test a reload rather
    // than a first load.
    EXPECT_EQ(get(QStringLiteral("/rest/v1/classes")).status, 200); // loads the schema
    server->database().exec("create table public.late (id int primary key, label text);"
                            "grant select on public.late to anon; insert into public.late values (1, 'new');"
                            "alter table public.classes add column colour text;");
    QThread::msleep(600); // reloads are at most two a second
    const auto late = get(QStringLiteral("/rest/v1/late?select=label"));
    EXPECT_EQ(late.status, 200) << late.body.constData();
    EXPECT_EQ(late.body, R"([{"label":"new"}])");
    // The column added to an existing table must be visible too, not only the new table.
    EXPECT_EQ(get(QStringLiteral("/rest/v1/classes?select=colour&id=eq.1")).body, R"([{"colour":null}])");
    const auto missing = get(QStringLiteral("/rest/v1/nowhere"));
    EXPECT_EQ(missing.status, 404);
    // An unknown table is 404 with PostgreSQL's undefined-table code.
    EXPECT_EQ(missing.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("42P01"));
}

TEST_F(RestRead, SchemaChangesAreSeenAtOnceThroughTheChangeNotice)
{
    EXPECT_EQ(get(QStringLiteral("/rest/v1/classes?select=rank&id=eq.1")).body, R"([{"rank":2}])");
    server->database().exec("alter table public.classes rename column rank to position");
    // The notice arrives asynchronously; well before the half-second reload limit.
    HttpResult reply;
    QElapsedTimer waited;
    waited.start();
    // The notice is asynchronous, so the request is retried until it succeeds or 400 ms pass.
    // Success inside that window shows the rename was picked up without waiting for a timed
    // reload.
    do {
        reply = get(QStringLiteral("/rest/v1/classes?select=position&id=eq.1"));
    } while (reply.status != 200 && waited.elapsed() < 400);
    EXPECT_EQ(reply.body, R"([{"position":2}])");
    const auto old = get(QStringLiteral("/rest/v1/classes?select=rank"));
    // The old column name must now fail as an unknown column.
    EXPECT_EQ(old.status, 400);
    EXPECT_EQ(old.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("42703"));
}

TEST_F(RestRead, KeptStatementsFollowATableReplacedUnderThem)
{
    server->database().exec("create table public.swap (id int primary key, label text);"
                            "grant select on public.swap to anon; insert into public.swap values (1, 'words');");
    // The new table must be in the cache before the repeated reads.
    QThread::msleep(600); // reloads are at most two a second
    const QString path = QStringLiteral("/rest/v1/swap?select=id,label&id=eq.1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(get(path).body, R"([{"id":1,"label":"words"}])"); // the same statement text each time
    }
    // The replacement table changes both column types. Anything kept from the earlier reads that
    // assumed an int id and a text label would no longer fit, and label must come back as the JSON
    // number 7.
    server->database().exec("drop table public.swap; create table public.swap (id bigint primary key, label int);"
                            "grant select on public.swap to anon; insert into public.swap values (1, 7);");
    // At once (the change notice may not be acted on yet) and after it.
    for (int i = 0; i < 2; ++i) {
        // The first pass runs before the change notice may have been handled and the second after
        // a 600 ms wait. Both must succeed with the new types.
        const auto reply = get(path);
        EXPECT_EQ(reply.status, 200) << reply.body.constData();
        EXPECT_EQ(reply.body, R"([{"id":1,"label":7}])");
        QThread::msleep(600);
    }
}
