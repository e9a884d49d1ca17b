// The profile holder and the redirect rule reading "profiles" and "agents" from a real server.
// Skipped while the server has no table interface or no profiles table.
#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "core/router/RedirectRule.h"
#include "core/supabase/Supabase.h"
#include "support/ClientFixture.h"
#include "support/TestServer.h"

#include "CoroSync.h"

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Each test gets its own TestServer and signs up one account through the auth repository. It keeps
// that account's id so the helpers can write profile and agent rows for it directly into the
// database.
class ProfileRedirectServer : public ClientFixture {
protected:
    TestServer server;
    QString userId;

    void SetUp() override
    {
        ClientFixture::SetUp();
        // Either check skips the test instead of failing it. to_regclass gives null for a missing
        // table, which coalesce turns into an empty string, so an empty scalar means there is no
        // profiles table. A 404 on the REST path means the table interface is not served.
        if (server.database().scalar("select coalesce(to_regclass('public.profiles')::text, '')").isEmpty() ||
            server.get(QStringLiteral("/rest/v1/profiles")).status == 404) {
            GTEST_SKIP() << "the server has no profiles table or table interface yet";
        }
        // The anonymous key is signed with the server's own JWT secret, so this server accepts it.
        connectTo(server.url(QString()), QString::fromLatin1(auth::Jwt::anonKey(server.app().config().jwtSecret)));
        runSync(authRepositoryProvider().createAuthAccount(QStringLiteral("agent@example.com"),
                                                           QStringLiteral("secret-pass-1")));
        // Dereferenced without a check: the test relies on createAuthAccount leaving the new
        // account signed in with a current user id.
        userId = *currentUserIdProvider().value();
    }

    // Deletes before inserting, so a second call replaces the row instead of hitting a duplicate
    // id. unique_code and preferred_language are fixed values that
    // TheProfileLoadsAndTheRulesFollowIt reads back.
    void setProfile(const QString &role, const QString &tier, bool mustReset)
    {
        server.database().exec(QStringLiteral("delete from public.profiles where id = '%1'").arg(userId).toUtf8());
        server.database().exec(QStringLiteral("insert into public.profiles (id, role, display_name, unique_code, tier, "
                                              "must_reset_password, preferred_language) values ('%1', '%2', 'Ana', "
                                              "'KXWZ2345', '%3', %4, 'zu')")
                                   .arg(userId, role, tier, mustReset ? QStringLiteral("true") : QStringLiteral("false"))
                                   .toUtf8());
    }
    // Uses the same delete-then-insert as setProfile, for the agents row whose two onboarding
    // flags the redirect rule reads.
    void setGate(bool required, bool taxSubmitted)
    {
        server.database().exec(QStringLiteral("delete from public.agents where id = '%1'").arg(userId).toUtf8());
        server.database().exec(QStringLiteral("insert into public.agents (id, onboarding_gate_required, "
                                              "onboarding_tax_submitted) values ('%1', %2, %3)")
                                   .arg(userId, required ? QStringLiteral("true") : QStringLiteral("false"),
                                        taxSubmitted ? QStringLiteral("true") : QStringLiteral("false"))
                                   .toUtf8());
    }
    // Builds a fresh backend on every call, so each evaluation sees the rows as they are now. An
    // empty optional means the location is allowed unchanged.
    std::optional<QString> redirect(const char *location)
    {
        SupabaseRedirectBackend backend;
        return runSync(evaluateRedirect(QString::fromLatin1(location), backend));
    }
};

// The user is signed in but has no profiles row. The profile holder yields nothing, "/student" is
// sent to "/login", and "/agent/contract" passes untouched.
TEST_F(ProfileRedirectServer, WithoutARowTheUserIsSentToSignIn)
{
    EXPECT_FALSE(runSync(currentProfileProvider().future()).has_value());
    EXPECT_EQ(redirect("/student"), QStringLiteral("/login"));
    EXPECT_FALSE(redirect("/agent/contract").has_value());
}

TEST_F(ProfileRedirectServer, TheProfileLoadsAndTheRulesFollowIt)
{
    setProfile(QStringLiteral("agent"), QStringLiteral("gold"), false);
    // Without invalidate, the holder could still return the empty result it loaded before the row
    // existed.
    currentProfileProvider().invalidate();
    const auto profile = runSync(currentProfileProvider().future());
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->role, PortalRole::Agent);
    EXPECT_EQ(profile->uniqueCode, QStringLiteral("KXWZ2345"));
    EXPECT_EQ(profile->preferredLanguage, QStringLiteral("zu"));

    EXPECT_EQ(redirect("/login"), QStringLiteral("/agent"));
    // With no agents row at all, the leaderboard is reachable.
    EXPECT_FALSE(redirect("/agent/leaderboard").has_value()) << "no agents row: not gated";
    setGate(true, false);
    // When the gate is required and tax is not submitted, gated pages go to "/agent/account",
    // while "/agent/settings" stays open.
    EXPECT_EQ(redirect("/agent/leaderboard"), QStringLiteral("/agent/account"));
    EXPECT_FALSE(redirect("/agent/settings").has_value());
    setGate(true, true);
    // Once tax is submitted, a gold-tier agent is sent on to "/upgrade-plan" instead.
    EXPECT_EQ(redirect("/agent/leaderboard"), QStringLiteral("/upgrade-plan"));

    // No invalidate before this check: the test relies on the redirect seeing the platinum tier
    // straight away, and that tier passes.
    setProfile(QStringLiteral("agent"), QStringLiteral("platinum"), false);
    EXPECT_FALSE(redirect("/agent/leaderboard").has_value());
    // must_reset_password sends a student to "/reset-required". That page itself is not
    // redirected, so there is no loop.
    setProfile(QStringLiteral("student"), QStringLiteral("free"), true);
    EXPECT_EQ(redirect("/student"), QStringLiteral("/reset-required"));
    EXPECT_FALSE(redirect("/reset-required").has_value());
}

// Signs out the fixture account and signs up a new parent. The test expects the server function to
// create the profile, so it skips when that function's route returns 404.
TEST_F(ProfileRedirectServer, SignUpCreatesTheProfileThroughTheServerFunction)
{
    if (server.get(QStringLiteral("/functions/v1/agent-code-resolve")).status == 404) {
        GTEST_SKIP() << "the server has no agent-code-resolve function yet";
    }
    runSync(authRepositoryProvider().signOut());
    runSync(authRepositoryProvider().signUp(std::nullopt, QStringLiteral("Pat Parent"), QStringLiteral("pat@example.com"),
                                            QStringLiteral("af"), QStringLiteral("secret-pass-1"), PortalRole::Parent));
    const auto profile = runSync(currentProfileProvider().future());
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->role, PortalRole::Parent);
    EXPECT_EQ(profile->displayName, QStringLiteral("Pat Parent"));
    EXPECT_EQ(profile->preferredLanguage, QStringLiteral("af"));
    // The unique code comes from the server, so only its presence is checked.
    EXPECT_FALSE(profile->uniqueCode.isEmpty());
    EXPECT_EQ(redirect("/login"), QStringLiteral("/parent"));
}

} // namespace
