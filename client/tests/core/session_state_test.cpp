// State holders: async values, the user id and profile holders, the language, the first-launch report.
#include "core/analytics/FirstOpenReport.h"
#include "core/auth/LogOut.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/FunctionError.h"
#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/i18n/content/LanguagePickerContent.h"
#include "core/util/CountryNames.h"
#include "core/util/PreferenceStore.h"
#include "support/ClientFixture.h"
#include "support/FakeBackend.h"

#include "CoroSync.h"

#include <QFile>
#include <QJsonDocument>
#include <QTimer>

#include <qcoro/qcorotimer.h>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Tests the app's state holders with a fake backend. AsyncHolder wraps a coroutine loader, and the
// tests check that it loads lazily on first use and caches the result. They also check that it
// reloads on invalidate, drops the results of loads that a newer invalidate or reset has
// superseded, and reports a thrown exception both as a rethrow from future() and as an error
// message on value(). The SessionState fixture answers auth, profile, function and first-open
// requests from one handler and records counts and bodies, so each test can assert which calls
// were made. Further tests cover English fallback, country names, first-launch reporting, logout
// and redirects driven by auth events.
QCoro::Task<void> pause(int ms)
{
    QTimer timer;
    timer.start(ms);
    co_await timer;
}

TEST(AsyncHolder, LoadsOnFirstUseCachesAndReloadsOnInvalidate)
{
    int loads = 0;
    // Each load takes its own number: the first sleeps 60 ms and the second 5 ms, so the second
    // finishes first. The third load throws, and the others return their number times 10.
    AsyncHolder<int> holder([&loads]() -> QCoro::Task<int> {
        const int mine = ++loads;
        co_await pause(mine == 1 ? 60 : 5); // the first load is slower than the second
        if (mine == 3) {
            throw std::runtime_error("boom");
        }
        co_return mine * 10;
    });
    EXPECT_EQ(loads, 0) << "nothing loads before first use";
    // Calling value() is the first use, and it reports loading while the load runs.
    EXPECT_TRUE(holder.value().isLoading());
    holder.invalidate(); // a newer load starts while the first still runs
    // Load 2 finishes at about 5 ms, long before load 1, so future() yields 20.
    EXPECT_EQ(runSync(holder.future()), 20);
    // By 100 ms load 1 has finished with 10, yet the held value must still be 20.
    runSync(pause(100));
    EXPECT_EQ(holder.value().data(), 20) << "the older load's result was discarded";
    EXPECT_EQ(loads, 2);
    // Load 3 throws, so future() rethrows and value() keeps the exception's text.
    holder.invalidate();
    EXPECT_THROW(runSync(holder.future()), std::runtime_error);
    EXPECT_EQ(holder.value().errorMessage(), QStringLiteral("boom"));
}

TEST(AsyncHolder, AResetValueIsForgottenAndLoadsAgainOnlyWhenAskedFor)
{
    int loads = 0;
    AsyncHolder<int> holder([&loads]() -> QCoro::Task<int> {
        const int mine = ++loads;
        co_await pause(20);
        co_return mine * 10;
    });
    EXPECT_EQ(runSync(holder.future()), 10);
    // reset drops the cached 10 without starting a load, and the 60 ms wait proves that no load
    // ran.
    holder.reset();
    runSync(pause(60));
    EXPECT_EQ(loads, 1) << "forgotten, not loaded again unasked";
    EXPECT_TRUE(holder.value().isLoading()) << "and the old value is not handed out";
    EXPECT_EQ(runSync(holder.future()), 20);

    // A reset during a load discards it; whoever waits gets the next load's value.
    holder.invalidate();
    // invalidate starts load 3, and waiting awaits it. reset then discards load 3, so waiting
    // receives 40 from load 4, and the count ends at four.
    QCoro::Task<int> waiting = holder.future();
    holder.reset();
    EXPECT_EQ(runSync(std::move(waiting)), 40);
    runSync(pause(60));
    EXPECT_EQ(holder.value().data(), 40);
    EXPECT_EQ(loads, 4);
}

// The handler lambda reads the fields through this, so a test may change profileRow or
// firstOpenStatus before the call that makes the request.
class SessionState : public ClientFixture {
protected:
    // The role teacher and the language zu in this row drive the role, portal and locale tests.
    QByteArray profileRow = R"([{"id":"user-1","role":"teacher","preferred_language":"zu"}])";
    int profileReads = 0;
    int firstOpenCalls = 0;
    int firstOpenStatus = 200;
    QList<FakeRequest> patches;
    QList<QByteArray> finalizeBodies;
    // Answers by path and method: the password grant signs in user-1 and signup signs in user-9.
    // Profile GETs are counted, and PATCHes are recorded and answered with 204. The
    // profile-finalizing function records its body and fails with 500, and any other request gets
    // an empty 204.
    std::unique_ptr<FakeHttpServer> server = std::make_unique<FakeHttpServer>([this](const FakeRequest &request) {
        if (request.target == QLatin1String("/auth/v1/token?grant_type=password")) {
            return FakeResponse::json(200, sessionJson(QStringLiteral("user-1")));
        }
        if (request.path() == QLatin1String("/rest/v1/profiles") && request.method == "GET") {
            ++profileReads;
            return FakeResponse::json(200, profileRow);
        }
        if (request.path() == QLatin1String("/rest/v1/profiles") && request.method == "PATCH") {
            patches.append(request);
            return FakeResponse::json(204, "");
        }
        if (request.path() == QLatin1String("/auth/v1/signup")) {
            return FakeResponse::json(200, sessionJson(QStringLiteral("user-9")));
        }
        if (request.path() == QLatin1String("/functions/v1/agent-code-resolve")) {
            finalizeBodies.append(request.body);
            return FakeResponse::json(500, R"({"error":"Could not create the profile."})", "Internal Server Error");
        }
        if (request.path() == QLatin1String("/functions/v1/record-first-open")) {
            ++firstOpenCalls;
            // The first-open call must send exactly this platform body, and its status is set by
            // each test.
            EXPECT_EQ(request.body, QByteArray(R"({"platform":"windows"})"));
            return FakeResponse::json(firstOpenStatus, R"({"ok":true})");
        }
        return FakeResponse::json(204, "");
    });

    void signIn() { runSync(supabase().auth().signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw"))); }
};

TEST_F(SessionState, ProfileFollowsTheSignedInUser)
{
    connectTo(server->url());
    ProfileHolder &profile = currentProfileProvider();
    // With nobody signed in, the profile resolves to an empty optional without any backend read.
    EXPECT_FALSE(runSync(profile.future()).has_value()) << "nobody signed in";
    EXPECT_EQ(profileReads, 0) << "no backend call without a user";

    signIn();
    EXPECT_EQ(currentUserIdProvider().value(), QStringLiteral("user-1"));
    const auto loaded = runSync(profile.future());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->role, PortalRole::Teacher);
    EXPECT_EQ(profileReads, 1);

    profile.invalidate(); // a screen changed the profile
    runSync(profile.future());
    EXPECT_EQ(profileReads, 2);

    // Signing out clears the user id, and the profile resolves to empty without a third read.
    runSync(supabase().auth().signOut());
    EXPECT_FALSE(currentUserIdProvider().value().has_value());
    EXPECT_FALSE(runSync(profile.future()).has_value());
    EXPECT_EQ(profileReads, 2);
}

TEST_F(SessionState, AnUnknownRoleFailsTheProfile)
{
    // The role is matched by case, so Teacher is rejected: future() throws invalid_argument and
    // value() carries the message.
    profileRow = R"([{"id":"user-1","role":"Teacher"}])";
    connectTo(server->url());
    signIn();
    EXPECT_THROW(runSync(currentProfileProvider().future()), std::invalid_argument);
    EXPECT_EQ(currentProfileProvider().value().errorMessage(), QStringLiteral("Unknown role: Teacher"));
}

TEST_F(SessionState, LanguageStartsEnglishAndRestoresThePickedOne)
{
    connectTo(server->url());
    EXPECT_EQ(localeProvider().languageCode(), QStringLiteral("en"));
    // With nobody signed in, setLocale only stores the choice on the device, so no PATCH is sent;
    // resetState shows that the choice survives.
    runSync(localeProvider().setLocale(QStringLiteral("af")));
    EXPECT_EQ(localeProvider().languageCode(), QStringLiteral("af"));
    EXPECT_TRUE(patches.isEmpty()) << "nobody signed in: the device only";

    resetState(); // a restart
    EXPECT_EQ(localeProvider().languageCode(), QStringLiteral("af"));
}

TEST_F(SessionState, ASignedInProfileLanguageWinsAndIsRemembered)
{
    // A stored es applies until a signed-in profile arrives. The profile's zu then wins and
    // overwrites the stored preference.
    preferences().setString(QStringLiteral("preferred_language"), QStringLiteral("es"));
    connectTo(server->url());
    LocaleNotifier &locale = localeProvider();
    EXPECT_EQ(locale.languageCode(), QStringLiteral("es"));
    signIn();
    runSync(currentProfileProvider().future());
    EXPECT_EQ(locale.languageCode(), QStringLiteral("zu"));
    EXPECT_EQ(preferences().getString(QStringLiteral("preferred_language")), QStringLiteral("zu"));

    // Once a user is signed in, setLocale also PATCHes the profile row filtered by that user's id.
    runSync(locale.setLocale(QStringLiteral("st")));
    ASSERT_EQ(patches.size(), 1);
    EXPECT_EQ(patches.first().target, QStringLiteral("/rest/v1/profiles?id=eq.user-1"));
    EXPECT_EQ(patches.first().body, QByteArray(R"({"preferred_language":"st"})"));
}

TEST_F(SessionState, AFailedProfileWriteKeepsTheLocalChoice)
{
    connectTo(server->url());
    signIn();
    runSync(currentProfileProvider().future());
    // Every request now fails with 500. setLocale throws, yet the language and the stored
    // preference still change to es.
    server->setHandler([](const FakeRequest &) { return FakeResponse::json(500, R"({"message":"down"})"); });
    EXPECT_ANY_THROW(runSync(localeProvider().setLocale(QStringLiteral("es"))));
    EXPECT_EQ(localeProvider().languageCode(), QStringLiteral("es"));
    EXPECT_EQ(preferences().getString(QStringLiteral("preferred_language")), QStringLiteral("es"));
}

TEST(Languages, LookupFallsBackToEnglish)
{
    const LocalizedMap<QString> onlyEnglish{{QStringLiteral("en"), QStringLiteral("Hello, {name}")}};
    // st has no entry, so the English text is used. fillPlaceholders puts in {x} literally and
    // does not expand the inserted braces again.
    EXPECT_EQ(localized(onlyEnglish, QStringLiteral("st")), QStringLiteral("Hello, {name}"));
    EXPECT_EQ(fillPlaceholders(localized(onlyEnglish, QStringLiteral("st")), {{QStringLiteral("name"), QStringLiteral("{x}")}}),
              QStringLiteral("Hello, {x}"));
    const LocalizedMap<QString> noEnglish{{QStringLiteral("es"), QStringLiteral("Hola")}};
    // Without an English entry the fallback has nothing to return, so lookup throws logic_error.
    EXPECT_THROW(localized(noEnglish, QStringLiteral("zu")), std::logic_error);
    // Every supported language code must give a non-empty picker title.
    for (const QString &code : supportedLanguageCodes()) {
        EXPECT_NE(localized(languagePickerContent(), code).title, QString()) << code.toStdString();
    }
    EXPECT_EQ(localized(languagePickerContent(), QStringLiteral("es")).title, QStringLiteral("Idioma"));
    EXPECT_EQ(localeDisplayName(QStringLiteral("zu")), QStringLiteral("isiZulu"));
    // localeDisplayName falls back to the code itself for xh. toolkitLanguageFor maps st to en but
    // keeps af.
    EXPECT_EQ(localeDisplayName(QStringLiteral("xh")), QStringLiteral("xh"));
    EXPECT_EQ(toolkitLanguageFor(QStringLiteral("st")), QStringLiteral("en"));
    EXPECT_EQ(toolkitLanguageFor(QStringLiteral("af")), QStringLiteral("af"));
}

TEST(Languages, CountryNamesCoverEveryAssignedCode)
{
    // The total is pinned, and unknown codes such as XX and QZ come back unchanged.
    EXPECT_EQ(countryNameCount(), 249);
    const std::pair<const char *, const char *> examples[] = {
        {"AE", "United Arab Emirates"}, {"CD", "DR Congo"},       {"CI", "Côte d'Ivoire"}, {"GB", "United Kingdom"},
        {"KR", "South Korea"},          {"VA", "Vatican City"},  {"VN", "Vietnam"},       {"ZA", "South Africa"},
        {"LS", "Lesotho"},              {"US", "United States"},
    };
    for (const auto &[code, name] : examples) {
        EXPECT_EQ(countryName(QString::fromLatin1(code)), QString::fromUtf8(name)) << code;
    }
    EXPECT_EQ(countryName(QStringLiteral("XX")), QStringLiteral("XX"));
    EXPECT_EQ(countryName(QStringLiteral("QZ")), QStringLiteral("QZ"));
}

TEST_F(SessionState, FirstLaunchIsReportedOnceAndRetriedAfterAFailure)
{
    connectTo(server->url());
    // A 500 answer leaves the flag unset so that a later launch retries. After a 200 the flag is
    // true, and the third call sends no request, so the count stops at two.
    firstOpenStatus = 500;
    runSync(recordFirstOpenIfNeeded());
    EXPECT_EQ(firstOpenCalls, 1);
    EXPECT_FALSE(preferences().getBool(QStringLiteral("has_recorded_first_open")).has_value());
    firstOpenStatus = 200;
    runSync(recordFirstOpenIfNeeded());
    EXPECT_EQ(preferences().getBool(QStringLiteral("has_recorded_first_open")), true);
    runSync(recordFirstOpenIfNeeded());
    EXPECT_EQ(firstOpenCalls, 2) << "a later launch makes no call";

    // With an unreachable server and the flag removed, the failure is swallowed rather than
    // thrown, and the flag stays unset.
    connectTo(unreachableUrl());
    preferences().remove(QStringLiteral("has_recorded_first_open"));
    runSync(recordFirstOpenIfNeeded()); // offline: swallowed
    EXPECT_FALSE(preferences().getBool(QStringLiteral("has_recorded_first_open")).has_value());
}

TEST_F(SessionState, LogOutDuringATestRunNeedsNoBackend)
{
    connectTo(server->url());
    // While a test run is active, logOut switches it off and returns the router to / without any
    // request, as the unchanged request count shows.
    testRunActiveProvider().activate();
    AppRouter &router = routerProvider();
    router.go(QStringLiteral("/student/settings"));
    runSync(router.settled());
    ASSERT_EQ(router.currentLocation(), QStringLiteral("/student/settings"));
    QObject screen;
    const auto before = server->requests().size();
    runSync(logOut(&screen));
    runSync(router.settled());
    EXPECT_FALSE(testRunActiveProvider().value());
    EXPECT_EQ(server->requests().size(), before);
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/"));
}

TEST_F(SessionState, AFailedProfileCreationLeavesTheAccountSignedIn)
{
    connectTo(server->url());
    // signUp creates the account as user-9 and then calls the finalize function, which this
    // fixture fails. The status and text of the FunctionError come from that response.
    try {
        runSync(authRepositoryProvider().signUp(QStringLiteral("ab12"), QStringLiteral("Ana"), QStringLiteral("ana@example.com"),
                                                QStringLiteral("es"), QStringLiteral("secret-pass"), PortalRole::Parent));
        ADD_FAILURE() << "sign-up succeeded";
    } catch (const FunctionError &error) {
        EXPECT_EQ(error.status(), 500);
        EXPECT_EQ(error.errorText(), QStringLiteral("Could not create the profile."));
    }
    // The account stays signed in even though creating the profile failed.
    EXPECT_EQ(currentUserIdProvider().value(), QStringLiteral("user-9"));
    ASSERT_EQ(finalizeBodies.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(finalizeBodies.first()).object();
    EXPECT_EQ(body.value(QStringLiteral("user_id")).toString(), QStringLiteral("user-9"));
    EXPECT_EQ(body.value(QStringLiteral("role")).toString(), QStringLiteral("parent"));
    // The code ab12 is sent upper-cased and the role lower-cased. The body has nine keys,
    // including an empty bank account number.
    EXPECT_EQ(body.value(QStringLiteral("agent_code")).toString(), QStringLiteral("AB12"));
    EXPECT_EQ(body.value(QStringLiteral("language")).toString(), QStringLiteral("es"));
    EXPECT_EQ(body.value(QStringLiteral("display_name")).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(body.value(QStringLiteral("bank_account_number")).toString(), QString());
    EXPECT_EQ(body.keys().size(), 9);
}

TEST_F(SessionState, AuthEventsRerunTheRedirectRule)
{
    connectTo(server->url());
    AppRouter &router = routerProvider();
    router.go(QStringLiteral("/login"));
    runSync(router.settled());
    ASSERT_EQ(router.currentLocation(), QStringLiteral("/login"));

    signIn(); // the event alone moves the signed-in teacher to the portal
    // waitUntil polls because the redirect is driven by the auth event, not by a navigation the
    // test can await.
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == QStringLiteral("/teacher"); }));
    router.push(QStringLiteral("/teacher/settings"));
    runSync(router.settled());
    EXPECT_EQ(router.pages().size(), 2);

    runSync(supabase().auth().signOut());
    // Signing out reruns the rule, which sends the teacher to / and replaces the two-page stack
    // with one page.
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == QStringLiteral("/"); }));
    EXPECT_EQ(router.pages().size(), 1);
}

} // namespace
