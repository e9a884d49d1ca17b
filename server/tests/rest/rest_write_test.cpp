/*
 * Exercises inserts, upserts, updates and deletes through the REST endpoint. It covers the Prefer
 * header's return and resolution options and the single-object Accept header inside a write. It
 * also covers row-level security on writes, the mapping of database and request errors to HTTP
 * statuses and error bodies, and refusal of bad tokens. Most tests write as a signed-in fixture
 * user and then read the tables directly through the database handle to confirm what changed.
 */
#include "RestFixture.h"

using namespace lumivra::testing;

using RestWrite = RestFixture;

namespace {
// Asks for the written rows in the reply. Without it a write answers with an empty body.
const QList<QPair<QByteArray, QByteArray>> kRepresentation = {{"Prefer", "return=representation"}};
}

TEST_F(RestWrite, InsertIsMinimalByDefaultAndReturnsRowsOnRequest)
{
    const QByteArray token = tokenFor(kAlice);
    const auto minimal = call("POST", QStringLiteral("/rest/v1/classes"), R"({"id":10,"name":"Drama"})", token);
    EXPECT_EQ(minimal.status, 201);
    EXPECT_TRUE(minimal.body.isEmpty());
    EXPECT_EQ(server->database().scalar("select name from classes where id = 10"), QStringLiteral("Drama"));

    // An array: the columns are the union of the keys; absent keys are null.
    const auto many = call("POST", QStringLiteral("/rest/v1/classes?select=id,name,rank"),
                           R"([{"id":11,"name":"Chess","rank":5},{"id":12,"name":"Dance"}])", token, kRepresentation);
    EXPECT_EQ(many.status, 201);
    EXPECT_EQ(many.json(), QJsonDocument::fromJson(
        R"([{"id":11,"name":"Chess","rank":5},{"id":12,"name":"Dance","rank":null}])"));

    // A single object with the object Accept header, embeds included.
    QList<QPair<QByteArray, QByteArray>> single = kRepresentation;
    single.append(qMakePair(QByteArray("Accept"), QByteArray("application/vnd.pgrst.object+json")));
    // The returned row embeds the teacher found through teacher_id, as a single object because of
    // the Accept header.
    const auto one = call("POST", QStringLiteral("/rest/v1/classes?select=id,people(display_name)"),
                          QByteArray(R"({"id":13,"name":"Poetry","teacher_id":")") + kAlice.toUtf8() + "\"}",
                          token, single);
    EXPECT_EQ(one.status, 201);
    EXPECT_EQ(one.json().object(), QJsonDocument::fromJson(R"({"id":13,"people":{"display_name":"Alice"}})").object());

    // Asking for one object while inserting two rolls everything back.
    const auto two = call("POST", QStringLiteral("/rest/v1/classes"), R"([{"id":14,"name":"A"},{"id":15,"name":"B"}])",
                          token, single);
    EXPECT_EQ(two.status, 406);
    EXPECT_EQ(server->database().scalar("select count(*) from classes where id in (14, 15)"), QStringLiteral("0"));
}

TEST_F(RestWrite, UpsertMergesDuplicates)
{
    // Class 1 already exists, so its rank is updated to 9. Id 20 is new, so the three fixture
    // classes become four.
    QList<QPair<QByteArray, QByteArray>> headers = {{"Prefer", "return=representation,resolution=merge-duplicates"}};
    const auto reply = call("POST", QStringLiteral("/rest/v1/classes?select=id,name,rank"),
                            R"([{"id":1,"name":"Maths","rank":9},{"id":20,"name":"New","rank":1}])",
                            tokenFor(kAlice), headers);
    EXPECT_EQ(reply.status, 201) << reply.body.constData();
    EXPECT_EQ(server->database().scalar("select rank from classes where id = 1"), QStringLiteral("9"));
    EXPECT_EQ(count("classes"), QStringLiteral("4"));
    headers = {{"Prefer", "resolution=merge-duplicates"}};
    // on_conflict=name matches on name, not on the primary key, so Art's existing row takes id 99
    // and rank 3.
    const auto byName = call("POST", QStringLiteral("/rest/v1/classes?on_conflict=name"),
                             R"({"id":99,"name":"Art","rank":3})", tokenFor(kAlice), headers);
    EXPECT_EQ(byName.status, 201) << byName.body.constData();
    EXPECT_EQ(server->database().scalar("select id || ':' || rank from classes where name = 'Art'"), QStringLiteral("99:3"));
}

TEST_F(RestWrite, PatchAndDeleteFollowFiltersAndAnswer204OrRows)
{
    const QByteArray token = tokenFor(kAlice);
    // Without a Prefer return option, PATCH answers 204 with no body.
    const auto patched = call("PATCH", QStringLiteral("/rest/v1/classes?id=in.(1,3)"), R"({"rank":7})", token);
    EXPECT_EQ(patched.status, 204);
    // Art's rank stays null and string_agg skips nulls. Only classes 1 and 3 contribute, giving
    // "7,7".
    EXPECT_EQ(server->database().scalar("select string_agg(rank::text, ',' order by id) from classes"),
              QStringLiteral("7,7"));
    const auto shown = call("PATCH", QStringLiteral("/rest/v1/classes?id=eq.2&select=name,rank"),
                            R"({"rank":1,"name":"Arts"})", token, kRepresentation);
    EXPECT_EQ(shown.status, 200);
    EXPECT_EQ(shown.json(), QJsonDocument::fromJson(R"([{"name":"Arts","rank":1}])"));
    // A PATCH matching nothing still answers 200 with an empty array when rows were asked for.
    const auto nothing = call("PATCH", QStringLiteral("/rest/v1/classes?id=eq.99"), R"({"rank":1})", token,
                              kRepresentation);
    EXPECT_EQ(nothing.status, 200);
    EXPECT_EQ(nothing.body, "[]");

    const auto removed = call("DELETE", QStringLiteral("/rest/v1/classes?id=eq.2&select=id"), {}, token,
                              kRepresentation);
    EXPECT_EQ(removed.status, 200);
    EXPECT_EQ(removed.body, R"([{"id":2}])");
    // Both key columns identify one membership. Maths had Bob and Cara, so one membership is left.
    EXPECT_EQ(call("DELETE", QStringLiteral("/rest/v1/class_members?class_id=eq.1&student_id=eq.") + kBob, {}, token)
                  .status,
              204);
    EXPECT_EQ(count("class_members"), QStringLiteral("1"));
}

TEST_F(RestWrite, RowLevelSecurityGuardsWrites)
{
    const QByteArray bob = tokenFor(kBob);
    // Bob's own note: the owner comes from auth.uid() by default.
    const auto own = call("POST", QStringLiteral("/rest/v1/notes?select=owner_id,body"), R"({"body":"mine"})", bob,
                          kRepresentation);
    EXPECT_EQ(own.status, 201) << own.body.constData();
    EXPECT_EQ(own.json().array().at(0).toObject().value(QStringLiteral("owner_id")).toString(), kBob);
    // Writing as someone else breaks the policy: 403 for a signed-in caller.
    const auto forged = call("POST", QStringLiteral("/rest/v1/notes"),
                             QByteArray(R"({"body":"forged","owner_id":")") + kAlice.toUtf8() + "\"}", bob);
    EXPECT_EQ(forged.status, 403);
    EXPECT_EQ(forged.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("42501"));
    // Others' rows are simply not matched.
    EXPECT_EQ(call("PATCH", QStringLiteral("/rest/v1/notes?body=eq.alice%20one"), R"({"body":"hacked"})", bob).status,
              204);
    EXPECT_EQ(call("DELETE", QStringLiteral("/rest/v1/notes?owner_id=eq.") + kAlice, {}, bob).status, 204);
    EXPECT_EQ(server->database().scalar("select string_agg(body, ',' order by id) from notes where owner_id = '"
                                        + kAlice.toUtf8() + "'"),
              QStringLiteral("alice one,alice two"));
    // anon cannot write at all.
    EXPECT_EQ(call("POST", QStringLiteral("/rest/v1/notes"), R"({"body":"x"})").status, 401);
}

TEST_F(RestWrite, DatabaseErrorsMapToPostgrestStatuses)
{
    const QByteArray token = tokenFor(kAlice);
    // Duplicate and missing-reference keys map to 409. Not-null, check and type errors map to 400,
    // a missing privilege to 403 for a signed-in caller, and an operator that does not exist for
    // the column type (like on an integer) to 404. Request-shape errors use PGRST codes instead of
    // SQL states.
    const struct {
        const char *method;
        const char *path;
        const char *body;
        int status;
        const char *code;
    } cases[] = {
        {"POST", "/rest/v1/classes", R"({"id":1,"name":"Again"})", 409, "23505"},
        {"POST", "/rest/v1/classes", R"({"id":30,"name":"Ghost","teacher_id":"44444444-4444-4444-4444-444444444444"})",
         409, "23503"},
        {"POST", "/rest/v1/classes", R"({"id":31})", 400, "23502"},
        {"POST", "/rest/v1/notes", R"({"body":"far too long a note for the check constraint on it"})", 400, "23514"},
        {"GET", "/rest/v1/people?id=eq.not-a-uuid", "", 400, "22P02"},
        {"POST", "/rest/v1/classes", R"({"id":"seven","name":"x"})", 400, "22P02"},
        {"GET", "/rest/v1/secrets", "", 403, "42501"},
        {"GET", "/rest/v1/classes?rank=like.1*", "", 404, "42883"},
        {"POST", "/rest/v1/classes", R"({"id":32,"nope":1})", 400, "PGRST204"},
        {"POST", "/rest/v1/classes", R"({"id":32,)", 400, "PGRST102"},
        {"POST", "/rest/v1/classes", R"(["x"])", 400, "PGRST102"},
        {"PATCH", "/rest/v1/classes?id=eq.1", R"([{"rank":1}])", 400, "PGRST102"},
        {"PUT", "/rest/v1/classes", R"({})", 405, "PGRST101"},
        {"GET", "/rest/v1/", "", 404, "PGRST125"},
    };
    for (const auto &c : cases) {
        const auto reply = call(c.method, QString::fromLatin1(c.path), c.body, token);
        EXPECT_EQ(reply.status, c.status) << c.method << ' ' << c.path << ' ' << reply.body.constData();
        // Every error body has a non-empty message and carries details and hint keys, even when
        // their values are null.
        const QJsonObject body = reply.json().object();
        EXPECT_EQ(body.value(QStringLiteral("code")).toString(), QLatin1String(c.code)) << c.path;
        EXPECT_FALSE(body.value(QStringLiteral("message")).toString().isEmpty()) << c.path;
        EXPECT_TRUE(body.contains(QStringLiteral("details")) && body.contains(QStringLiteral("hint"))) << c.path;
    }
    // Without any grant an anonymous caller gets 401, a signed-in one 403.
    EXPECT_EQ(get(QStringLiteral("/rest/v1/secrets")).status, 401);
}

TEST_F(RestWrite, BadTokensAreRefusedWith401)
{
    // The three tokens are one whose expiry lies in the past, one whose last two characters were
    // altered, and one correctly signed but claiming a role the server refuses. All three are 401
    // with one code and a distinct message.
    const struct {
        QByteArray token;
        const char *message;
    } cases[] = {
        {tokenFor(kAlice, -120), "JWT expired"},
        {tokenFor(kAlice).chopped(2) + "xx", "Invalid JWT"},
        {lumivra::auth::Jwt::sign(QJsonObject{{QStringLiteral("role"), QStringLiteral("postgres")}}, kSecret),
         "Invalid JWT role"},
    };
    for (const auto &c : cases) {
        const auto reply = get(QStringLiteral("/rest/v1/classes"), c.token);
        EXPECT_EQ(reply.status, 401) << c.message;
        EXPECT_EQ(reply.json().object().value(QStringLiteral("code")).toString(), QStringLiteral("PGRST301"));
        EXPECT_EQ(reply.json().object().value(QStringLiteral("message")).toString(), QLatin1String(c.message));
    }
    // A bare server request is refused, while the get helper without a token is served as anon in
    // the other tests.
    const auto none = server->request("GET", QStringLiteral("/rest/v1/classes"));
    EXPECT_EQ(none.status, 401);
}
