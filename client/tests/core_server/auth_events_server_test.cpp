// Sign-up, sign-in, renewal and sign-out against a real server: the events, the user id and the profile reloads.
#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "core/supabase/AuthError.h"
#include "core/supabase/Supabase.h"
#include "support/ClientFixture.h"
#include "support/TestServer.h"

#include "CoroSync.h"

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Runs the auth flows against a real test server instead of a scripted handler. SetUp connects
// with an anon key signed by the server's JWT secret and subscribes to auth state changes, adding
// each event to events. The tests can then read which event each call emitted. They check that the
// user id follows sign-up, sign-in and sign-out, that only a changed user id reloads the profile,
// and that a stored session survives resetState.
class AuthEventsServer : public ClientFixture {
protected:
    TestServer server;
    QList<AuthChangeEvent> events;

    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(server.url(QString()), QString::fromLatin1(auth::Jwt::anonKey(server.app().config().jwtSecret)));
        authStateChangesProvider().listen(&authStateChangesProvider(),
                                          [this](const AuthState &state) { events.append(state.event); });
    }
};

TEST_F(AuthEventsServer, SignUpSignOutSignInMoveTheUserIdAndReloadTheProfile)
{
    ProfileHolder &profile = currentProfileProvider();
    (void)profile.value();
    const int loadsAtStart = profile.loadCount();
    ASSERT_EQ(events, QList<AuthChangeEvent>{AuthChangeEvent::InitialSession});

    runSync(authRepositoryProvider().createAuthAccount(QStringLiteral("pupil@example.com"), QStringLiteral("secret-pass-1")));
    EXPECT_EQ(events.last(), AuthChangeEvent::SignedIn);
    const auto userId = currentUserIdProvider().value();
    ASSERT_TRUE(userId.has_value());
    EXPECT_EQ(supabase().auth().currentUser()->email, QStringLiteral("pupil@example.com"));
    EXPECT_EQ(profile.loadCount(), loadsAtStart + 1) << "a new user id reloads the profile";

    // A token refresh emits TokenRefreshed but keeps the user id, so the profile is not reloaded.
    runSync(supabase().auth().refreshSession());
    EXPECT_EQ(events.last(), AuthChangeEvent::TokenRefreshed);
    EXPECT_EQ(currentUserIdProvider().value(), userId);
    EXPECT_EQ(profile.loadCount(), loadsAtStart + 1) << "a token refresh keeps the id and the profile";

    runSync(authRepositoryProvider().updatePassword(QStringLiteral("secret-pass-2")));
    EXPECT_EQ(events.last(), AuthChangeEvent::UserUpdated);

    runSync(authRepositoryProvider().signOut());
    EXPECT_EQ(events.last(), AuthChangeEvent::SignedOut);
    EXPECT_FALSE(currentUserIdProvider().value().has_value());
    EXPECT_FALSE(runSync(profile.future()).has_value());

    // After the password change, the old password must fail with an AuthError of status 400 or
    // above.
    try {
        runSync(authRepositoryProvider().signInWithPassword(QStringLiteral("pupil@example.com"),
                                                            QStringLiteral("secret-pass-1")));
        ADD_FAILURE() << "the old password still works";
    } catch (const AuthError &error) {
        EXPECT_FALSE(error.message().isEmpty());
        EXPECT_GE(error.status(), 400);
    }
    runSync(authRepositoryProvider().signInWithPassword(QStringLiteral("pupil@example.com"), QStringLiteral("secret-pass-2")));
    EXPECT_EQ(events.last(), AuthChangeEvent::SignedIn);

    const auto eventsBefore = events.size();
    // Asking for a reset e-mail emits no event and leaves the user id as it was.
    runSync(authRepositoryProvider().sendPasswordResetEmail(QStringLiteral("pupil@example.com")));
    EXPECT_EQ(events.size(), eventsBefore) << "asking for the e-mail changes no session";
    EXPECT_EQ(currentUserIdProvider().value(), userId);
}

TEST_F(AuthEventsServer, ARestartKeepsTheSessionAndFinalizingNeedsAUser)
{
    // With nobody signed in, finalizeProfile throws an AuthError before any account exists.
    try {
        runSync(authRepositoryProvider().finalizeProfile({}, {}, {}, QStringLiteral("Ana"), QStringLiteral("a@b.c"),
                                                         QStringLiteral("en"), PortalRole::Student, {}));
        ADD_FAILURE() << "finalized without a user";
    } catch (const AuthError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Not signed in."));
    }
    runSync(authRepositoryProvider().createAuthAccount(QStringLiteral("keep@example.com"), QStringLiteral("secret-pass-1")));
    const auto userId = currentUserIdProvider().value();

    // After resetState and a reconnect, the user id comes from the stored session and the latest
    // event is InitialSession; a refresh then renews the same user.
    resetState();
    connectTo(server.url(QString()), QString::fromLatin1(auth::Jwt::anonKey(server.app().config().jwtSecret)));
    EXPECT_EQ(currentUserIdProvider().value(), userId) << "the stored session is read without a network call";
    EXPECT_EQ(authStateChangesProvider().latest()->event, AuthChangeEvent::InitialSession);
    const auto renewed = runSync(supabase().auth().refreshSession());
    EXPECT_EQ(renewed.user.id, *userId);
}

} // namespace
