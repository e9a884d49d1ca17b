/*
 * Pins how answers from the parent-add-child and delete-child-account functions become success or
 * failure, and what each request body holds. failureOf runs one repository call to completion and
 * turns it into its BackendError message, or nullopt when it succeeds. Each case starts its own
 * FakeHttpServer with one canned response, points the client at it with connectTo, then makes one
 * add call and one delete call. The second test compares the JSON bodies sent by create, link and
 * delete.
 */
#include "support/ClientFixture.h"
#include "support/FakeHttpServer.h"

#include "core/supabase/BackendError.h"
#include "features/parent/children/AddChildRepository.h"
#include "features/parent/children/ParentChildrenRepository.h"

#include "CoroSync.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// The message a call failed with, or nothing when it succeeded.
template <typename Call>
std::optional<QString> failureOf(Call call)
{
    // Only BackendError is caught, so any other exception escapes and fails the test. A caught
    // error yields its message even when that message is empty, which keeps a failure without text
    // distinct from success (nullopt).
    try {
        runSync(call());
    } catch (const BackendError &error) {
        return error.message();
    }
    return std::nullopt;
}

} // namespace

// Answers a real server cannot be made to give: no reason, other 2xx, no answer.
class ParentFunctionAnswers : public ClientFixture {};

TEST_F(ParentFunctionAnswers, OnlyStatus200SucceedsAndAMissingReasonFallsBack)
{
    struct Case {
        FakeResponse response;
        std::optional<QString> addFailure;
        std::optional<QString> deleteFailure;
    };
    // Without a reason the failure carries no text: the screens show their own fall-back
    // (failureTextOr), never the repository.
    const QString addFallback;
    // Both fall-backs are default-constructed empty strings. The cases that use them expect a
    // failure whose message is empty, not the absence of a failure.
    const QString deleteFallback;
    FakeResponse dropped;
    dropped.dropConnection = true;
    // The 201 row shows that a 2xx other than 200 still fails when it has no error key. The 202
    // row surfaces its error text. The 403 body uses message rather than error, so its text is not
    // picked up.
    const Case cases[] = {
        {FakeResponse::json(200, "{}"), std::nullopt, std::nullopt},
        {FakeResponse::json(400, R"({"error":"No student found with that code."})"),
         QStringLiteral("No student found with that code."), QStringLiteral("No student found with that code.")},
        {FakeResponse::json(500, ""), addFallback, deleteFallback},
        {FakeResponse::json(403, R"({"message":"forbidden"})"), addFallback, deleteFallback},
        {FakeResponse::json(201, R"({"child_id":"c1"})"), addFallback, deleteFallback},
        {FakeResponse::json(202, R"({"error":"Queued."})"), QStringLiteral("Queued."), QStringLiteral("Queued.")},
        {dropped, addFallback, deleteFallback},
    };
    for (const Case &c : cases) {
        // A fresh server per case answers every request with that case's response. Capturing c by
        // reference holds because the server lives only for this iteration.
        FakeHttpServer server([&](const FakeRequest &) { return c.response; });
        connectTo(server.url());
        EXPECT_EQ(failureOf([] {
                      return addChildRepositoryProvider().linkExisting(QStringLiteral("ABC123"), QStringLiteral("p1"));
                  }),
                  c.addFailure)
            << c.response.status;
        EXPECT_EQ(failureOf([] { return parentChildrenRepositoryProvider().deleteChildAccount(QStringLiteral("c1")); }),
                  c.deleteFailure)
            << c.response.status;
        // (the network layer may send again once after a dropped connection)
        ASSERT_GE(server.requests().size(), 2);
        EXPECT_EQ(server.requests().first().path(), QStringLiteral("/functions/v1/parent-add-child"));
        EXPECT_EQ(server.requests().last().path(), QStringLiteral("/functions/v1/delete-child-account"));
    }
}

TEST_F(ParentFunctionAnswers, BodiesCarryTheParentAndTheChildDetails)
{
    FakeHttpServer server([](const FakeRequest &) { return FakeResponse::json(200, "{}"); });
    connectTo(server.url());
    runSync(addChildRepositoryProvider().createNew(QStringLiteral("kim@example.test"), QStringLiteral("Kim"),
                                                   QStringLiteral(" pass word "), QStringLiteral("p1")));
    runSync(addChildRepositoryProvider().linkExisting(QStringLiteral("ABC123"), QStringLiteral("p1")));
    runSync(parentChildrenRepositoryProvider().deleteChildAccount(QStringLiteral("c1")));
    ASSERT_EQ(server.requests().size(), 3);
    // The password arrives with its spaces intact, so that field is not trimmed. Whole objects are
    // compared, so any extra key would also fail.
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().at(0).body).object(),
              (QJsonObject{{"parent_id", "p1"},
                           {"mode", "create"},
                           {"child_name", "Kim"},
                           {"child_email", "kim@example.test"},
                           {"child_password", " pass word "}}));
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().at(1).body).object(),
              (QJsonObject{{"parent_id", "p1"}, {"mode", "link"}, {"code", "ABC123"}}));
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().at(2).body).object(), (QJsonObject{{"child_id", "c1"}}));
}
