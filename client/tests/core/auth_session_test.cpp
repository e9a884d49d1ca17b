// Sessions: events, persistence, renewal and sign-out against a local fake server.
#include "core/supabase/AuthError.h"
#include "core/supabase/Supabase.h"
#include "support/ClientFixture.h"
#include "support/FakeBackend.h"

#include "CoroSync.h"

#include <QFile>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Fixture whose fake server answers password sign-in, token refresh and the profiles table, and
// replies 204 with an empty body to anything else; refreshes counts refresh calls and
// refuseRefresh makes them fail.
class AuthSession_ : public ClientFixture {
protected:
    int refreshes = 0;
    bool refuseRefresh = false;
    std::unique_ptr<FakeHttpServer> server = std::make_unique<FakeHttpServer>([this](const FakeRequest &request) {
        if (request.target == QLatin1String("/auth/v1/token?grant_type=password")) {
            // A sign-in body containing "wrong" gets the invalid-credentials error; any other
            // sign-in returns a session for user-1.
            if (request.body.contains("wrong")) {
                return FakeResponse::json(400, R"({"error":"invalid_grant","error_description":"Invalid login credentials"})",
                                          "Bad Request");
            }
            return FakeResponse::json(200, sessionJson(QStringLiteral("user-1")));
        }
        if (request.target == QLatin1String("/auth/v1/token?grant_type=refresh_token")) {
            ++refreshes;
            if (refuseRefresh) {
                return FakeResponse::json(400, R"({"code":400,"error_code":"refresh_token_not_found","msg":"Invalid Refresh Token: Refresh Token Not Found"})",
                                          "Bad Request");
            }
            // A granted refresh issues access-2 and refresh-2, so a later request carrying Bearer
            // access-2 proves the renewal took effect.
            return FakeResponse::json(200, sessionJson(QStringLiteral("user-1"), 3600, QStringLiteral("access-2"),
                                                       QStringLiteral("refresh-2")));
        }
        if (request.path() == QLatin1String("/rest/v1/profiles")) {
            return FakeResponse::json(200, "[]");
        }
        return FakeResponse::json(204, "");
    });

    QList<AuthChangeEvent> events;
    // The listener is tied to the supabase() object and appends every event in order; it gets the
    // latest event as soon as it registers.
    void record() { supabase().auth().onAuthStateChange(&supabase(), [this](const AuthState &s) { events.append(s.event); }); }
};

TEST_F(AuthSession_, SignInEmitsAnEventAndKeepsTheSessionForTheOwnerOnly)
{
    connectTo(server->url());
    record();
    ASSERT_EQ(events, QList<AuthChangeEvent>{AuthChangeEvent::InitialSession}) << "a new listener gets the latest event";
    EXPECT_FALSE(supabase().auth().currentSession().has_value());

    runSync(supabase().auth().signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    EXPECT_EQ(events.last(), AuthChangeEvent::SignedIn);
    EXPECT_EQ(supabase().auth().currentUser()->id, QStringLiteral("user-1"));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The session file must grant no group or other permission and must stay readable by its
    // owner.
    EXPECT_EQ(QFile::permissions(sessionFile()) & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(sessionFile()).testFlag(QFileDevice::ReadOwner));

    // Every request of the session carries its token (reading it must not use it up).
    runSync(supabase().from(QStringLiteral("profiles")).select().execute());
    runSync(supabase().from(QStringLiteral("profiles")).select().execute());
    EXPECT_EQ(server->requests().at(server->requests().size() - 2).headers.value("authorization"), QByteArray("Bearer access-1"));
    EXPECT_EQ(server->requests().last().headers.value("authorization"), QByteArray("Bearer access-1"));

    // A restart finds the session without a network call.
    resetSupabase();
    connectTo(server->url());
    // Counting requests before and after reading the session shows the restored session came from
    // the file alone.
    const int before = static_cast<int>(server->requests().size());
    EXPECT_EQ(supabase().auth().currentSession()->accessToken, QStringLiteral("access-1"));
    EXPECT_EQ(supabase().auth().latestState()->event, AuthChangeEvent::InitialSession);
    EXPECT_EQ(server->requests().size(), before);

    // Later listeners get the latest event first.
    QList<AuthChangeEvent> late;
    supabase().auth().onAuthStateChange(&supabase(), [&](const AuthState &s) { late.append(s.event); });
    EXPECT_EQ(late, QList<AuthChangeEvent>{AuthChangeEvent::InitialSession});
}

TEST_F(AuthSession_, WrongPasswordFailsWithTheServiceMessage)
{
    connectTo(server->url());
    try {
        runSync(supabase().auth().signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("wrong")));
        ADD_FAILURE() << "no failure";
    } catch (const AuthError &error) {
        // The message is the error_description of the 400 body, and the status is the HTTP status.
        EXPECT_EQ(error.message(), QStringLiteral("Invalid login credentials"));
        EXPECT_EQ(error.status(), 400);
    }
    EXPECT_FALSE(supabase().auth().currentSession().has_value());
}

TEST_F(AuthSession_, AnExpiringSessionIsRenewedBeforeARequestUsesIt)
{
    QFile file(sessionFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second argument is seconds to expiry; 5 lies inside the renewal margin, so the first
    // request triggers exactly one refresh.
    file.write(sessionJson(QStringLiteral("user-1"), 5)); // expires within the renewal margin
    file.close();
    connectTo(server->url());
    record();
    runSync(supabase().from(QStringLiteral("profiles")).select().execute());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(server->requests().last().headers.value("authorization"), QByteArray("Bearer access-2"));
    EXPECT_EQ(events.last(), AuthChangeEvent::TokenRefreshed);
}

TEST_F(AuthSession_, ARefusedRenewalSignsOut)
{
    QFile file(sessionFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sessionJson(QStringLiteral("user-1"), -10)); // already expired
    file.close();
    refuseRefresh = true;
    connectTo(server->url());
    record();
    // The renewal starts without any request from the test, so waitUntil polls for SignedOut; a
    // refused refresh also deletes the stored session file.
    ASSERT_TRUE(waitUntil([&] { return events.contains(AuthChangeEvent::SignedOut); }));
    EXPECT_FALSE(supabase().auth().currentSession().has_value());
    EXPECT_FALSE(QFile::exists(sessionFile()));
    EXPECT_EQ(refreshes, 1) << "no retry";
}

TEST_F(AuthSession_, SignOutEndsTheSessionEvenOffline)
{
    connectTo(server->url());
    runSync(supabase().auth().signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    // signOut must complete and clear the session and its file even when the server cannot be
    // reached.
    connectTo(unreachableUrl()); // same stored session, backend gone
    record();
    ASSERT_TRUE(supabase().auth().currentSession().has_value());
    runSync(supabase().auth().signOut());
    EXPECT_EQ(events.last(), AuthChangeEvent::SignedOut);
    EXPECT_FALSE(supabase().auth().currentSession().has_value());
    EXPECT_FALSE(QFile::exists(sessionFile()));
}

} // namespace
