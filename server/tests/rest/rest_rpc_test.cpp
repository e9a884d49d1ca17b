/*
 * Exercises calls to database functions under /rest/v1/rpc/. It checks how the reply's JSON
 * depends on what the function returns, that arguments come from a JSON object body on POST and
 * from the query string on GET, and that the caller comes from the token. It also checks that
 * raised errors, unknown functions and bad arguments map to the expected statuses and codes.
 */
#include "RestFixture.h"

using namespace lumivra::testing;

using RestRpc = RestFixture;

// A scalar result comes back bare, a single row as an object, a set or table as an array, and a
// void result as null. a=2 alone gives 3, so b's default makes up the other 1.
TEST_F(RestRpc, ResultsAreShapedByWhatTheFunctionReturns)
{
    const struct {
        const char *function;
        const char *body;
        const char *expected; // JSON text
    } cases[] = {
        {"add_numbers", R"({"a":2,"b":3})", "5"},
        {"add_numbers", R"({"a":2})", "3"}, // b has a default
        {"person_named", R"({"p_name":"Bob"})",
         R"({"id":"22222222-2222-2222-2222-222222222222","display_name":"Bob","age":12,"nickname":"bobby, jr","active":true})"},
        {"people_older_than", R"({"p_age":10})", nullptr},
        {"class_sizes", "", R"([{"class_name":"Art","size":0},{"class_name":"Maths","size":2},{"class_name":"Music","size":0}])"},
        {"sum_all", R"({"p_values":[1,2,3]})", "6"},
        {"do_nothing", "{}", "null"},
    };
    for (const auto &c : cases) {
        const auto reply = call("POST", QStringLiteral("/rest/v1/rpc/") + QLatin1String(c.function), c.body);
        ASSERT_EQ(reply.status, 200) << c.function << ' ' << reply.body.constData();
        EXPECT_TRUE(reply.header("content-type").startsWith("application/json")) << c.function;
        // people_older_than returns a set whose rows are compared by name only, in the order the
        // function yields them.
        if (c.expected == nullptr) {
            EXPECT_EQ(field(reply.json().array(), QStringLiteral("display_name")), (QStringList{"Bob", "Alice"}));
            continue;
        }
        // Each text is wrapped in brackets before parsing because QJsonDocument parses only an
        // object or array at the top level. Scalars such as 5 or null are then read back out of
        // the one-element array.
        const auto expected = QJsonDocument::fromJson(QByteArray("[") + c.expected + "]").array().at(0);
        const auto actual = QJsonDocument::fromJson("[" + reply.body + "]").array().at(0);
        EXPECT_EQ(actual, expected) << c.function << ' ' << reply.body.constData();
    }
}

TEST_F(RestRpc, ArgumentsComeFromTheQueryOnGetAndTheCallerFromTheToken)
{
    // GET query values arrive as text and are converted to the function's argument types: 40 + 2
    // gives the bare 42.
    const auto sum = get(QStringLiteral("/rest/v1/rpc/add_numbers?a=40&b=2"));
    EXPECT_EQ(sum.status, 200);
    EXPECT_EQ(sum.body, "42");
    const auto me = call("POST", QStringLiteral("/rest/v1/rpc/who_am_i"), {}, tokenFor(kCara));
    EXPECT_EQ(me.body, '"' + kCara.toUtf8() + '"');
    // Without a token no caller id is set, so who_am_i returns null.
    EXPECT_EQ(call("POST", QStringLiteral("/rest/v1/rpc/who_am_i"), "{}").body, "null");
    // One row of a set with the object Accept header.
    const auto one = call("POST", QStringLiteral("/rest/v1/rpc/people_older_than"), R"({"p_age":20})", {},
                          {{"Accept", "application/vnd.pgrst.object+json"}});
    EXPECT_EQ(one.json().object().value(QStringLiteral("display_name")).toString(), QStringLiteral("Alice"));
}

TEST_F(RestRpc, FailuresKeepTheRaisedMessageAndUnknownCallsAre404)
{
    // The function's raised message passes through unchanged as message, with status 400.
    const auto refused = call("POST", QStringLiteral("/rest/v1/rpc/refuse"), R"({"p_message":"Not your class."})");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("P0001"));
    EXPECT_EQ(refused.json().object().value(QStringLiteral("message")).toString(), QStringLiteral("Not your class."));

    const struct {
        const char *path;
        const char *body;
        int status;
        const char *code;
    } cases[] = {
        {"/rest/v1/rpc/no_such_function", "{}", 404, "PGRST202"},
        {"/rest/v1/rpc/add_numbers", R"({"a":1,"c":2})", 404, "PGRST202"},
        {"/rest/v1/rpc/add_numbers", R"({"b":1})", 404, "PGRST202"},
        {"/rest/v1/rpc/add_numbers", R"({"a":"one"})", 400, "22P02"},
        {"/rest/v1/rpc/add_numbers", R"([1,2])", 400, "PGRST102"},
        {"/rest/v1/rpc/gen_random_uuid", "{}", 404, "PGRST202"}, // extension functions are not exposed
    };
    for (const auto &c : cases) {
        const auto reply = call("POST", QString::fromLatin1(c.path), c.body);
        EXPECT_EQ(reply.status, c.status) << c.path << ' ' << c.body << ' ' << reply.body.constData();
        EXPECT_EQ(reply.json().object().value(QStringLiteral("code")).toString(), QLatin1String(c.code)) << c.body;
    }
}
