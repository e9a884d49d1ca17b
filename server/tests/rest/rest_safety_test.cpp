/*
 * Checks that names and values from a request reach PostgreSQL only as known identifiers or plain
 * values, and that each request runs under the caller's role, read-only for GET. It also checks
 * that the schema snapshot is read once and shared, and that values containing NUL or invalid
 * UTF-8 are refused. The people count and the number of relations in public are sampled before and
 * after the bad requests to show nothing changed.
 */
#include "RestFixture.h"

#include "rest/SchemaCache.h"

using namespace lumivra::testing;

using RestSafety = RestFixture;

// Names and values from the URL and the body never become SQL: hostile input
// is refused (or matches nothing) and the schema stays as it was.
TEST_F(RestSafety, InjectionAttemptsAreRefusedAndChangeNothing)
{
    const QByteArray token = tokenFor(kAlice);
    // pg_class counts tables, indexes, sequences and views in public, so creating or dropping any
    // relation changes the second number.
    const QString before = server->database().scalar(
        "select count(*) || '/' || (select count(*) from pg_class where relnamespace = 'public'::regnamespace)"
        " from people");
    const struct {
        const char *method;
        const char *path;
        const char *body;
        int status;
    } cases[] = {
        {"GET", "/rest/v1/people?select=id,(select%20pg_sleep(1))", "", 400},
        {"GET", "/rest/v1/people?select=id;drop%20table%20people", "", 400},
        {"GET", "/rest/v1/people?select=%22id%22%22;%20drop%20table%20people;--%22", "", 400},
        {"GET", "/rest/v1/people?select=id::text", "", 400},
        {"GET", "/rest/v1/people?select=x:pg_sleep(id)", "", 400},
        {"GET", "/rest/v1/people?select=%22a%22%22%20from%20pg_authid;--%22:id", "", 400},
        {"GET", "/rest/v1/people?order=id;drop%20table%20people", "", 400},
        {"GET", "/rest/v1/people?order=(select%201)", "", 400},
        {"GET", "/rest/v1/people?id);drop%20table%20people;--=eq.1", "", 400},
        {"GET", "/rest/v1/people?display_name=eq.x'%20or%201=1;drop%20table%20people;--", "", 200},
        {"GET", "/rest/v1/people?display_name=in.(x'%20or%20true;--,%22a\\\\%22)", "", 200},
        {"GET", "/rest/v1/people%22;drop%20table%20people;--", "", 404},
        {"GET", "/rest/v1/pg_catalog.pg_authid", "", 404},
        {"POST", "/rest/v1/people", R"({"display_name\"; drop table people; --":"x"})", 400},
        {"POST", "/rest/v1/people?columns=id,%22x%22)%20values(1);drop%20table%20people;--", R"({"id":"x"})", 400},
        {"PATCH", "/rest/v1/people?id=eq." "11111111-1111-1111-1111-111111111111", R"({"age = 0; drop table people; --":1})",
         400},
        {"POST", "/rest/v1/rpc/add_numbers", R"({"a":1,"b); drop table people; --":2})", 404},
        {"POST", "/rest/v1/rpc/pg_sleep", R"({"seconds":1})", 404},
    };
    for (const auto &c : cases) {
        const auto reply = call(c.method, QString::fromLatin1(c.path), c.body, token);
        EXPECT_EQ(reply.status, c.status) << c.method << ' ' << c.path << ' ' << reply.body.constData();
        // Accepted cases must also return no rows.
        if (c.status == 200) {
            EXPECT_EQ(reply.body, "[]") << c.path;
        }
    }
    EXPECT_EQ(server->database().scalar(
                  "select count(*) || '/' || (select count(*) from pg_class where relnamespace = 'public'::regnamespace)"
                  " from people"),
              before);
    EXPECT_EQ(count("people"), QStringLiteral("3"));
}

TEST_F(RestSafety, EveryRequestRunsAsTheCallersRoleEvenThoughTheServerIsSuperuser)
{
    // The function reports the role running it and whether the transaction is read-only.
    server->database().exec("create function public.whoami_role() returns text language sql stable"
                            " as $$ select current_user || ',' || current_setting('transaction_read_only') $$;");
    const struct {
        QByteArray token;
        const char *method;
        const char *expected;
    } cases[] = {
        {{}, "GET", "\"anon,on\""},
        {tokenFor(kAlice), "GET", "\"authenticated,on\""},
        {tokenFor(kAlice), "POST", "\"authenticated,off\""},
    };
    for (const auto &c : cases) {
        const auto reply = call(c.method, QStringLiteral("/rest/v1/rpc/whoami_role"), {}, c.token);
        EXPECT_EQ(reply.body, c.expected) << c.method;
    }
}

namespace {

// Awaits the cache twice. It is true only when the first snapshot exists, equals the second, and
// knows the people table.
QCoro::Task<bool> sameSnapshotTwice(lumivra::rest::SchemaCache &cache)
{
    const auto first = co_await cache.current();
    const auto second = co_await cache.current();
    co_return first && first == second && first->table(QStringLiteral("people")) != nullptr;
}

} // namespace

TEST_F(RestSafety, TheSchemaIsReadOnceAndShared)
{
    // A separate cache is built on the app's own connection pool, and runSync drives the coroutine
    // to completion.
    lumivra::rest::SchemaCache cache(server->app().pool());
    EXPECT_TRUE(lumivra::runSync(sameSnapshotTwice(cache)));
    // HEAD answers with the GET status but no body.
    const auto head = call("HEAD", QStringLiteral("/rest/v1/people?select=id"));
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.isEmpty());
}

// A NUL would end the value early inside PostgreSQL ("Bob%00ZZZ" deleting
// "Bob"); bytes that are not UTF-8 would reach it mangled. Both are refused
// before anything runs.
TEST_F(RestSafety, QueryValuesWithNulOrInvalidUtf8AreRefused)
{
    const QByteArray token = tokenFor(kAlice);
    const struct {
        const char *method;
        const char *path;
    } cases[] = {
        {"DELETE", "/rest/v1/people?display_name=eq.Bob%00ZZZ"},
        {"GET", "/rest/v1/people?display_name=eq.Bob%00"},
        {"GET", "/rest/v1/people?display_name=in.(Bob,%00)"},
        {"GET", "/rest/v1/people?display_name=eq.%FF%FE"},
        {"GET", "/rest/v1/people?display_name=eq.%C0%AF"},
        {"PATCH", "/rest/v1/people?display_name=eq.Bob%00x"},
        {"GET", "/rest/v1/people?select=id%00"},
        {"POST", "/rest/v1/rpc/person_named?p_name=Bob%00"},
    };
    for (const auto &c : cases) {
        // Every request carries {"age":1}, so a PATCH or DELETE that ran would change Bob's age or
        // the row count. Both are checked afterwards.
        const auto reply = call(c.method, QString::fromLatin1(c.path), R"({"age":1})", token);
        EXPECT_EQ(reply.status, 400) << c.method << ' ' << c.path << ' ' << reply.body.constData();
    }
    EXPECT_EQ(count("people"), QStringLiteral("3"));
    // Bob's age is still 12, so the PATCH that matched "Bob" before its NUL did not run.
    EXPECT_EQ(server->database().scalar("select age from people where display_name = 'Bob'"), QStringLiteral("12"));
    // Ordinary non-ASCII text still works.
    EXPECT_EQ(get(QStringLiteral("/rest/v1/people?display_name=eq.Th%C3%A0nh"), token).status, 200);
}
