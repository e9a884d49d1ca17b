/*
 * Checks the parent home screen in a test run: the order of its sections and tiles, and where each
 * tile routes. It also checks how the agent flag and a supplied messaging action change that, and
 * the eight-step parent tutorial across tiers and languages. The ParentHome fixture activates the
 * test run and parks the router at /parent before each test. show builds a screen from a Profile
 * made by parent(). Tiles are found and tapped through the PortalHomeProbe helpers, and locations
 * are read back from routerProvider.
 */
#include "app/routes/ScreenRegistry.h"
#include "portal_shell/PortalShellFixture.h"
#include "support/PortalHomeProbe.h"

#include "core/auth/AuthProviders.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/account/FormField.h"
#include "features/parent/children/AddChildrenScreen.h"
#include "features/parent/home/ParentHomeScreen.h"
#include "features/parent/home/ParentTutorialSteps.h"
#include "features/shared/portal_preview/MockMessagingScreen.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"

#include <QTabWidget>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// A test-run Parent profile. With isAgent set, the last tile becomes Agent portal in place of
// Become an agent.
Profile parent(bool isAgent = false)
{
    Profile profile = Profile::testRun(PortalRole::Parent);
    profile.isAgent = isAgent;
    return profile;
}

// Step titles in tutorial order, so a whole tour can be compared in one assertion.
QStringList titles(const widgets::TutorialSteps &steps)
{
    QStringList result;
    for (const widgets::TutorialStep &step : steps) {
        result.append(step.title);
    }
    return result;
}

} // namespace

// The home in a test run, so the router lets every path through.
class ParentHome : public PortalShellFixture {
protected:
    void SetUp() override
    {
        PortalShellFixture::SetUp();
        // Activation comes before routerAt, so the move to /parent happens inside the test run. If
        // that move fails, the ASSERT ends the test before its body runs.
        testRunActiveProvider().activate();
        ASSERT_TRUE(routerAt(QStringLiteral("/parent")));
    }

    // With an empty messaging function, the Messaging tile routes to /messaging; a given function
    // is called instead. The returned pointer owns the screen, so the screen is destroyed when the
    // test ends.
    static std::unique_ptr<ParentHomeScreen> show(const Profile &profile, std::function<void(QWidget *)> messaging = {})
    {
        auto home = std::make_unique<ParentHomeScreen>(profile, std::move(messaging));
        home->resize(800, 1200);
        home->show();
        return home;
    }
};

TEST_F(ParentHome, SectionsAndTilesComeInOrder)
{
    auto home = show(parent());
    QStringList sections;
    // Headers are found by object name and read from their first QLabel child, in the order
    // findChildren returns them.
    for (QWidget *header : home->findChildren<QWidget *>(QStringLiteral("HomeSectionHeader"))) {
        sections.append(header->findChild<QLabel *>()->text());
    }
    EXPECT_EQ(sections, (QStringList{"Your family", "More"}));
    EXPECT_EQ(tileTitles(home.get()),
              (QStringList{"Add children", "Book coaching for your child", "Parenting tips", "Messaging",
                           "Child's messages", "View student's home", "Times Table Game progress",
                           "Upgrade child's plan", "Become an agent"}));
}

TEST_F(ParentHome, TilesOpenTheirPagesWithoutAGate)
{
    auto home = show(parent());
    struct Case {
        const char *tile;
        const char *location;
    };
    const Case cases[] = {
        {"Add children", "/parent/add-children"},
        {"Book coaching for your child", "/coaching"},
        {"Parenting tips", "/daily-tips/parent"},
        {"Messaging", "/messaging"}, // a free parent: messaging is not gated here
        {"Child's messages", "/parent/child-messages"},
        {"View student's home", "/preview/student"},
        {"Times Table Game progress", "/parent/game-progress"},
        {"Upgrade child's plan", "/parent/plan"},
        {"Become an agent", "/become-agent"},
    };
    // Each case first puts the router back at /parent, so every tap starts from home. canPop shows
    // the page was pushed, and an empty openGates list shows that no gate appeared.
    for (const Case &c : cases) {
        ASSERT_TRUE(routerAt(QStringLiteral("/parent")));
        tap(tile(home.get(), QString::fromLatin1(c.tile)));
        EXPECT_EQ(routerProvider().currentLocation(), QLatin1String(c.location)) << c.tile;
        EXPECT_TRUE(routerProvider().canPop()) << c.tile;
        EXPECT_TRUE(openGates(home.get()).isEmpty()) << c.tile;
    }
}

TEST_F(ParentHome, AnAgentSwitchesToTheAgentPortalWithoutAWayBack)
{
    auto home = show(parent(true));
    EXPECT_EQ(tileTitles(home.get()).last(), QStringLiteral("Agent portal"));
    EXPECT_EQ(tile(home.get(), QStringLiteral("Become an agent")), nullptr);
    // Tapping Agent portal lands on /agent with nothing to pop, so the home is replaced rather
    // than stacked.
    tap(tile(home.get(), QStringLiteral("Agent portal")));
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/agent"));
    EXPECT_FALSE(routerProvider().canPop());
}

TEST_F(ParentHome, AGivenMessagingActionReplacesTheMessagingPage)
{
    int opened = 0;
    // The counter shows the supplied action ran exactly once, and the unchanged location shows
    // that no navigation happened.
    auto home = show(parent(), [&](QWidget *) { ++opened; });
    tap(tile(home.get(), QStringLiteral("Messaging")));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/parent"));
}

TEST_F(ParentHome, ThePortalPreviewOpensSampleMessaging)
{
    // The preview builds its pages through ScreenRegistry::buildPage and hosts a ParentHomeScreen
    // inside. Tapping Messaging there opens a MockMessagingScreen while the router stays at
    // /parent.
    PortalPreviewScreen preview(PortalRole::Parent, &ScreenRegistry::buildPage);
    preview.resize(900, 1200);
    preview.show();
    auto *home = preview.findChild<ParentHomeScreen *>();
    ASSERT_NE(home, nullptr);
    tap(tile(home, QStringLiteral("Messaging")));
    EXPECT_TRUE(waitUntil([] { return !visibleWidgets<MockMessagingScreen>().isEmpty(); }));
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/parent"));
}

TEST(ParentTutorial, TheSameEightStepsOnEveryTier)
{
    const QStringList expected{"Welcome to your Parent portal!", "Add children", "Homework tab", "Add Vocab tab",
                               "Reward XP tab", "Messaging", "Upgrade child's plan", "Settings"};
    // All five tiers must give identical titles. Step 5 carries the Messaging body, step 6 the
    // plan body, and step 1 the family_restroom icon.
    for (SubscriptionTier tier : {SubscriptionTier::Free, SubscriptionTier::Bronze, SubscriptionTier::Silver,
                                  SubscriptionTier::Gold, SubscriptionTier::Platinum}) {
        const widgets::TutorialSteps steps = parentTutorialSteps(tier, QStringLiteral("en"));
        EXPECT_EQ(titles(steps), expected) << storedName(tier).toStdString();
        ASSERT_EQ(steps.size(), 8u);
        EXPECT_EQ(steps[5].body, QStringLiteral("View (read-only) what your child is being sent"));
        EXPECT_EQ(steps[6].body, QStringLiteral("Individual plans, or Family Plan bundles for 2+ children"));
        EXPECT_EQ(steps[1].icon, QStringLiteral("family_restroom"));
    }
}

TEST(ParentTutorial, FollowsTheLanguageWithEnglishFallBack)
{
    struct Case {
        const char *language;
        const char *welcome;
        const char *addChildren;
    };
    // The unknown code xx falls back to the English titles.
    const Case cases[] = {
        {"es", "¡Bienvenido a tu portal de padres!", "Añadir hijos"},
        {"af", "Welkom by jou ouerportaal!", "Voeg kinders by"},
        {"zu", "Siyakwamukela kuphothali yakho yomzali!", "Engeza izingane"},
        {"st", "Rea o amohela potaleng ya hao ya motswadi!", "Kenya bana"},
        {"xx", "Welcome to your Parent portal!", "Add children"},
    };
    for (const Case &c : cases) {
        const widgets::TutorialSteps steps = parentTutorialSteps(SubscriptionTier::Free, QString::fromLatin1(c.language));
        EXPECT_EQ(steps.at(0).title, QString::fromUtf8(c.welcome)) << c.language;
        EXPECT_EQ(steps.at(1).title, QString::fromUtf8(c.addChildren)) << c.language;
    }
}

TEST_F(ParentHome, AddingChildrenDoesNothingWithoutASignedInParent)
{
    AddChildrenScreen screen; // a test run: nobody is signed in
    screen.show();
    screen.codeField()->setText(QStringLiteral("ABC123"));
    QTest::mouseClick(screen.linkButton(), Qt::LeftButton);
    screen.tabs()->setCurrentIndex(1);
    screen.passwordField()->setText(QStringLiteral("short")); // would fail the check if it ran
    QTest::mouseClick(screen.createButton(), Qt::LeftButton);
    // With no signed-in parent, neither click starts work. The screen stays idle, shows no error
    // even for the short password, and keeps the typed code.
    EXPECT_FALSE(screen.isBusy());
    EXPECT_TRUE(screen.errorLine()->text().isEmpty());
    EXPECT_EQ(screen.codeField()->text(), QStringLiteral("ABC123"));
}
