/*
 * Tests for the top-level VeyApp window and its router view. They cover opening on the landing
 * page, rebuilding screens on a language change, the error page for unknown paths, and portal
 * homes for test runs and for signed-in profiles. They also cover the language picker and its
 * button. Most tests connect to an unreachable URL; one uses a fake server that serves a session
 * and a profile row.
 */
#include "app/RouterView.h"
#include "app/VeyApp.h"
#include "app/routes/PortalRouteBuilder.h"
#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/ComingSoonScreen.h"
#include "core/widgets/LanguagePicker.h"
#include "core/widgets/LanguageSelectorButton.h"
#include "core/util/PreferenceStore.h"
#include "support/ClientFixture.h"
#include "support/FakeBackend.h"

#include "CoroSync.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

class VeyAppTest : public ClientFixture {};

TEST_F(VeyAppTest, OpensAWindowTitledLumivraOnTheLandingPage)
{
    connectTo(unreachableUrl());
    VeyApp root;
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    EXPECT_EQ(root.windowTitle(), QStringLiteral("Lumivra"));
    // The router view builds its first screen asynchronously, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return root.routerView()->topWidget() != nullptr; }));
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/"));
    EXPECT_FALSE(root.grab().isNull());
}

TEST_F(VeyAppTest, RebuildsScreensWhenTheLanguageChanges)
{
    connectTo(unreachableUrl());
    testRunActiveProvider().activate(); // a signed-out visitor would be sent to "/"
    VeyApp root;
    root.show();
    routerProvider().go(QStringLiteral("/coming-soon/Vey%20Game"));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ComingSoonScreen *>(root.routerView()->topWidget()) != nullptr; }));
    // Looks the label up afresh on each call, because a language change rebuilds the screen and
    // replaces the label.
    auto text = [&] {
        return root.routerView()->topWidget()->findChild<QLabel *>(QStringLiteral("comingSoonText"))->text();
    };
    EXPECT_EQ(text(), QStringLiteral("Vey Game is coming soon"));
    // runSync waits for setLocale to finish, but the screen text changes asynchronously
    // afterwards, hence the wait.
    runSync(localeProvider().setLocale(QStringLiteral("es")));
    ASSERT_TRUE(waitUntil([&] { return text() == QStringLiteral("Vey Game llegará pronto"); }));
    EXPECT_EQ(root.toolkitLanguage(), QStringLiteral("es"));
    runSync(localeProvider().setLocale(QStringLiteral("st")));
    // Sesotho is accepted as the app locale, while the toolkit language falls back to English.
    EXPECT_EQ(root.toolkitLanguage(), QStringLiteral("en")) << "the toolkit has no Sesotho texts";
}

TEST_F(VeyAppTest, UnknownPathsShowTheRoutersErrorPage)
{
    connectTo(unreachableUrl());
    testRunActiveProvider().activate();
    VeyApp root;
    routerProvider().go(QStringLiteral("/no/such/page"));
    ASSERT_TRUE(waitUntil([&] {
        return root.routerView()->topWidget() &&
               root.routerView()->topWidget()->objectName() == QStringLiteral("RouterErrorPage");
    }));
}

TEST_F(VeyAppTest, PortalHomeForATestRunNeedsNoBackend)
{
    connectTo(unreachableUrl());
    VeyApp root;
    routerProvider().go(QStringLiteral("/admin?testRun=true"));
    // A test run opens the admin home with profile id test-run and no backend answering.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<PortalRouteBuilder *>(root.routerView()->topWidget()) != nullptr; }));
    auto *portal = qobject_cast<PortalRouteBuilder *>(root.routerView()->topWidget());
    EXPECT_EQ(portal->showing(), PortalRouteBuilder::Showing::Home);
    EXPECT_EQ(portal->content()->property("profileId").toString(), QStringLiteral("test-run"));
}

TEST_F(VeyAppTest, PortalHomeShowsProgressThenTheProfileOrItsFailure)
{
    // Captured by reference in the server's handler, so reassigning it later changes what the next
    // profile fetch returns.
    QByteArray row = R"([{"id":"user-1","role":"admin"}])";
    FakeHttpServer server([&](const FakeRequest &request) {
        // The token path answers sign-in with a session for user-1; every other path returns the
        // profile row.
        if (request.path() == QLatin1String("/auth/v1/token")) {
            return FakeResponse::json(200, sessionJson(QStringLiteral("user-1")));
        }
        return FakeResponse::json(200, row);
    });
    connectTo(server.url());
    runSync(supabase().auth().signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    VeyApp root;
    routerProvider().go(QStringLiteral("/admin"));
    ASSERT_TRUE(waitUntil([&] {
        auto *portal = qobject_cast<PortalRouteBuilder *>(root.routerView()->topWidget());
        return portal && portal->showing() == PortalRouteBuilder::Showing::Home;
    }));
    auto *home = qobject_cast<PortalRouteBuilder *>(root.routerView()->topWidget())->content();
    // Refetching an identical row keeps the same home widget instead of rebuilding it.
    currentProfileProvider().invalidate(); // same row again: the home stays as it is
    runSync(currentProfileProvider().future());
    EXPECT_EQ(qobject_cast<PortalRouteBuilder *>(root.routerView()->topWidget())->content(), home);

    // A capitalised role isn't recognised, so the refetch puts the portal into its failure state
    // with the role in the message.
    row = R"([{"id":"user-1","role":"Admin"}])";
    currentProfileProvider().invalidate();
    ASSERT_TRUE(waitUntil([&] {
        auto *portal = qobject_cast<PortalRouteBuilder *>(root.routerView()->topWidget());
        return portal && portal->showing() == PortalRouteBuilder::Showing::Failure;
    }));
    auto *portal = qobject_cast<PortalRouteBuilder *>(root.routerView()->topWidget());
    EXPECT_EQ(qobject_cast<QLabel *>(portal->content())->text(),
              QStringLiteral("Could not load your profile: Unknown role: Admin"));
}

} // namespace

namespace {

TEST_F(VeyAppTest, LanguageSheetSwitchesAndTheButtonFollows)
{
    connectTo(unreachableUrl());
    VeyApp root;
    root.show();
    // The button is parented to root, so the window deletes it.
    auto *button = new LanguageSelectorButton(&root);
    EXPECT_EQ(button->text(), QStringLiteral("Change language: English ▾"));
    EXPECT_FALSE(button->icon().isNull()); // the globe
    showLanguagePicker(&root);
    QPushButton *row = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        row = root.findChild<QPushButton *>(QStringLiteral("language_zu"));
        return row != nullptr;
    }));
    // The current language's row is marked with a check.
    EXPECT_NE(root.findChild<QPushButton *>(QStringLiteral("language_en"))->text().indexOf(QStringLiteral("✓")), -1);
    row->click();
    EXPECT_EQ(localeProvider().languageCode(), QStringLiteral("zu"));
    // The button's text follows the new locale right after the click, with no wait.
    EXPECT_EQ(button->text(), QStringLiteral("Shintsha ulimi: isiZulu ▾"));
    // The choice is also written to preferences.
    EXPECT_EQ(preferences().getString(QStringLiteral("preferred_language")), QStringLiteral("zu"));
}

} // namespace
