// The backend client's failure semantics against a local fake server.
#include "core/supabase/FunctionError.h"
#include "core/supabase/PostgrestError.h"
#include "core/supabase/StorageError.h"
#include "core/supabase/Supabase.h"
#include "support/ClientFixture.h"
#include "support/FakeBackend.h"

#include "CoroSync.h"

#include <QJsonArray>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Each serve call starts a new fake server and reconnects to it, so request counts begin at zero
// for every case.
class BackendErrors : public ClientFixture {
protected:
    std::unique_ptr<FakeHttpServer> server;
    void serve(FakeHttpServer::Handler handler)
    {
        server = std::make_unique<FakeHttpServer>(std::move(handler));
        connectTo(server->url());
    }
};

TEST_F(BackendErrors, FunctionSuccessReturnsStatusAndDecodedBody)
{
    serve([](const FakeRequest &) { return FakeResponse::json(201, R"({"url":"https://pay.example/x"})", "Created"); });
    const QJsonValue body = QJsonObject{{QStringLiteral("tier"), QStringLiteral("gold")}};
    // A 201 still counts as success: invoke returns the status and the decoded JSON body instead
    // of throwing.
    const FunctionResponse response = runSync(supabase().functions().invoke(QStringLiteral("stripe-checkout"), body));
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.data.toObject().value(QStringLiteral("url")).toString(), QStringLiteral("https://pay.example/x"));
    ASSERT_EQ(server->requests().size(), 1);
    EXPECT_EQ(server->requests().first().path(), QStringLiteral("/functions/v1/stripe-checkout"));
    // With no signed-in session, authorization and apikey both carry the anon key, and the JSON
    // body goes out in compact form.
    EXPECT_EQ(server->requests().first().headers.value("authorization"), QByteArray("Bearer anon-key"));
    EXPECT_EQ(server->requests().first().headers.value("apikey"), QByteArray("anon-key"));
    EXPECT_EQ(server->requests().first().body, QByteArray(R"({"tier":"gold"})"));
}

TEST_F(BackendErrors, FunctionFailuresCarryStatusBodyAndReason)
{
    struct Case {
        FakeResponse answer;
        int status;
        QString reason;
        QString message;
        bool bodyIsObject;
    };
    // A JSON body gives the message from its error field; a text body is folded into a message
    // built from status, reason phrase and text, and body() is then not an object.
    const Case cases[] = {
        {FakeResponse::json(400, R"({"error":"That code belongs to nobody."})", "Bad Request"), 400,
         QStringLiteral("Bad Request"), QStringLiteral("That code belongs to nobody."), true},
        {[] {
             FakeResponse r = FakeResponse::json(502, "upstream down", "Bad Gateway");
             r.contentType = "text/plain";
             return r;
         }(),
         502, QStringLiteral("Bad Gateway"), QStringLiteral("Function failed with status 502 (Bad Gateway): upstream down"),
         false},
        // 2xx other than 200 is still a success for the client; 3xx/1xx never reach here.
    };
    for (const Case &c : cases) {
        // serve replaces the server for every case, so each request sees only the current case's
        // answer.
        serve([&](const FakeRequest &) { return c.answer; });
        try {
            runSync(supabase().functions().invoke(QStringLiteral("resolve-code")));
            ADD_FAILURE() << "no failure for status " << c.status;
        } catch (const FunctionError &error) {
            EXPECT_EQ(error.status(), c.status);
            EXPECT_EQ(error.reasonPhrase(), c.reason);
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.body().isObject(), c.bodyIsObject);
        }
        EXPECT_EQ(server->requests().size(), 1) << "no retry";
    }
}

TEST_F(BackendErrors, TransportFailuresHaveStatusZeroAndAMessage)
{
    // Nothing listening, and a server that hangs up without answering.
    connectTo(unreachableUrl());
    try {
        runSync(supabase().functions().invoke(QStringLiteral("record-first-open")));
        ADD_FAILURE() << "no failure";
    } catch (const FunctionError &error) {
        EXPECT_EQ(error.status(), 0);
        EXPECT_TRUE(error.body().isNull());
        EXPECT_FALSE(error.message().isEmpty());
    }
    serve([](const FakeRequest &) {
        FakeResponse r;
        r.dropConnection = true;
        return r;
    });
    try {
        runSync(supabase().from(QStringLiteral("profiles")).select().execute());
        ADD_FAILURE() << "no failure";
    } catch (const PostgrestError &error) {
        EXPECT_EQ(error.status(), 0);
        EXPECT_FALSE(error.message().isEmpty());
    }
}

TEST_F(BackendErrors, TableFailuresCarryMessageAndCode)
{
    serve([](const FakeRequest &) {
        return FakeResponse::json(403, R"({"code":"42501","message":"permission denied for table schools","details":null,"hint":null})",
                                  "Forbidden");
    });
    try {
        runSync(supabase().from(QStringLiteral("schools")).select().execute());
        ADD_FAILURE() << "no failure";
    } catch (const PostgrestError &error) {
        EXPECT_EQ(error.status(), 403);
        // code() carries the body's code field and what() its message field.
        EXPECT_EQ(error.code(), QStringLiteral("42501"));
        EXPECT_STREQ(error.what(), "permission denied for table schools");
    }
}

TEST_F(BackendErrors, SingleAndMaybeSingleRowCounts)
{
    QByteArray rows = "[]";
    // Emulates single-row requests: with the object media type the handler answers 406 PGRST116
    // unless rows is exactly one row; other requests get rows as an array.
    serve([&](const FakeRequest &request) {
        if (request.headers.value("accept") == "application/vnd.pgrst.object+json" && rows != "[{\"id\":\"a\"}]") {
            return FakeResponse::json(406,
                                      R"({"code":"PGRST116","details":"The result contains 0 rows","hint":null,"message":"JSON object requested, multiple (or no) rows returned"})",
                                      "Not Acceptable");
        }
        if (request.headers.value("accept") == "application/vnd.pgrst.object+json") {
            return FakeResponse::json(200, R"({"id":"a"})");
        }
        return FakeResponse::json(200, rows);
    });
    // A lambda so every call builds a fresh query with the same filter.
    auto query = [] { return supabase().from(QStringLiteral("profiles")).select().eq(QStringLiteral("id"), QStringLiteral("a")); };

    rows = "[]";
    // Whatever maybeSingle sends, no row gives an empty optional while single throws PGRST116 with
    // status 406, and two rows make maybeSingle throw as well.
    EXPECT_FALSE(runSync(query().maybeSingle()).has_value());
    try {
        runSync(query().single());
        ADD_FAILURE() << "single of no row succeeded";
    } catch (const PostgrestError &error) {
        EXPECT_EQ(error.code(), QStringLiteral("PGRST116"));
        EXPECT_EQ(error.status(), 406);
    }

    rows = R"([{"id":"a"},{"id":"b"}])";
    try {
        runSync(query().maybeSingle());
        ADD_FAILURE() << "maybeSingle of two rows succeeded";
    } catch (const PostgrestError &error) {
        EXPECT_EQ(error.code(), QStringLiteral("PGRST116"));
    }

    rows = R"([{"id":"a"}])";
    EXPECT_EQ(runSync(query().maybeSingle())->value(QStringLiteral("id")).toString(), QStringLiteral("a"));
    EXPECT_EQ(runSync(query().single()).value(QStringLiteral("id")).toString(), QStringLiteral("a"));
}

TEST_F(BackendErrors, QueriesAreWrittenAsTheRestInterfaceExpects)
{
    // The queries are only built and inspected, never sent, so an unreachable server is enough.
    connectTo(unreachableUrl());
    struct Case {
        PostgrestQuery query;
        QByteArray method;
        QString path;
    };
    // Worked encodings: select=* becomes %2A, the value "u 1" becomes u%201, in() quotes each
    // value so the comma inside "a,b" survives, a null neq becomes not.is.null, and order with
    // both flags false gives desc.nullslast.
    const Case cases[] = {
        {supabase().from(QStringLiteral("profiles")).select().eq(QStringLiteral("id"), QStringLiteral("u 1")), "GET",
         QStringLiteral("/rest/v1/profiles?select=%2A&id=eq.u%201")},
        {supabase()
             .from(QStringLiteral("homework"))
             .select(QStringLiteral("*, classes(name)"))
             .in(QStringLiteral("class_id"), QJsonArray{QStringLiteral("a,b"), QStringLiteral("c")})
             .neq(QStringLiteral("due_date"), QJsonValue())
             .order(QStringLiteral("due_date"), false, false)
             .limit(5),
         "GET",
         QStringLiteral("/rest/v1/homework?select=%2A%2C%20classes%28name%29&class_id=in.%28%22a%2Cb%22%2C%22c%22%29"
                        "&due_date=not.is.null&order=due_date.desc.nullslast&limit=5")},
        {supabase().from(QStringLiteral("beliefs")).insert(QJsonObject{{QStringLiteral("text"), QStringLiteral("x")}}).select(),
         "POST", QStringLiteral("/rest/v1/beliefs?select=%2A")},
        {supabase().from(QStringLiteral("vocab_words")).update(QJsonObject{}).eq(QStringLiteral("id"), 7).eq(
             QStringLiteral("mastered"), true),
         "PATCH", QStringLiteral("/rest/v1/vocab_words?id=eq.7&mastered=eq.true")},
        {supabase().from(QStringLiteral("classes")).remove().eq(QStringLiteral("id"), QStringLiteral("c1")), "DELETE",
         QStringLiteral("/rest/v1/classes?id=eq.c1")},
    };
    // Integers and booleans render bare, as eq.7 and eq.true; insert followed by select is a POST
    // with select=*, and remove maps to DELETE.
    for (const Case &c : cases) {
        EXPECT_EQ(c.query.method(), c.method);
        EXPECT_EQ(c.query.pathAndQuery(), c.path);
    }
}

TEST_F(BackendErrors, InsertReturnsRowsAndRpcReturnsItsValue)
{
    serve([](const FakeRequest &request) {
        // RPC calls go to /rest/v1/rpc/ plus the function name and may return a bare JSON value
        // such as 10.
        if (request.path() == QLatin1String("/rest/v1/rpc/award_lesson_completion_xp")) {
            return FakeResponse::json(200, "10");
        }
        // Any other request here is the insert, which must ask for the inserted rows back.
        EXPECT_EQ(request.headers.value("prefer"), QByteArray("return=representation"));
        return FakeResponse::json(201, R"([{"id":1,"word":"a"},{"id":2,"word":"b"}])", "Created");
    });
    const QJsonArray rows = runSync(supabase()
                                        .from(QStringLiteral("vocab_words"))
                                        .insert(QJsonArray{QJsonObject{{QStringLiteral("word"), QStringLiteral("a")}},
                                                           QJsonObject{{QStringLiteral("word"), QStringLiteral("b")}}})
                                        .select()
                                        .execute());
    EXPECT_EQ(rows.size(), 2);
    const QJsonValue value = runSync(supabase().rpc(QStringLiteral("award_lesson_completion_xp"),
                                                   QJsonObject{{QStringLiteral("p_lesson_id"), QStringLiteral("beliefs")}}));
    EXPECT_EQ(value.toInt(), 10);
}

TEST_F(BackendErrors, StorageSignedLinksAndFailures)
{
    serve([](const FakeRequest &request) {
        if (request.path().startsWith(QLatin1String("/storage/v1/object/sign/"))) {
            // The object path keeps its slashes and encodes the space as %20.
            EXPECT_EQ(request.path(), QStringLiteral("/storage/v1/object/sign/homework-attachments/h1/my%20file.pdf"));
            return FakeResponse::json(200, R"({"signedURL":"/object/sign/homework-attachments/h1/my%20file.pdf?token=t"})");
        }
        return FakeResponse::json(403, R"({"statusCode":"403","error":"Unauthorized","message":"new row violates row-level security policy"})",
                                  "Forbidden");
    });
    const StorageBucket bucket = supabase().storage(QStringLiteral("homework-attachments"));
    // The reply holds a link relative to the storage endpoint, and the client prefixes it with the
    // server URL and /storage/v1.
    EXPECT_EQ(runSync(bucket.createSignedUrl(QStringLiteral("h1/my file.pdf"), 3600)),
              server->url() + QStringLiteral("/storage/v1/object/sign/homework-attachments/h1/my%20file.pdf?token=t"));
    try {
        runSync(bucket.upload(QStringLiteral("h1/a.txt"), "hello", QStringLiteral("text/plain")));
        ADD_FAILURE() << "no failure";
    } catch (const StorageError &error) {
        EXPECT_EQ(error.status(), 403);
        // The message is taken from the body's message field, not from its error field.
        EXPECT_EQ(error.message(), QStringLiteral("new row violates row-level security policy"));
    }
}

} // namespace
