/*
 * Drives the agent home screen in test-run mode against an address where no service is expected to
 * answer, so every check is about layout and navigation. A platinum agent gets the portal header
 * and tiles that each open their page. Lower tiers see a greeting row instead, and the leaderboard
 * tile opens a Platinum gate. Other roles get a tile back to their own portal, and a test-run
 * guest gets a tile to become an agent. Separate tests check the tutorial steps by tier and
 * language, and that each language's home texts are filled in.
 */
#include "core/auth/AuthProviders.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include "features/agent/home/AgentHomeScreen.h"
#include "features/agent/home/AgentTutorialSteps.h"
#include "features/agent/home/content/AgentHomeContent.h"
#include "features/shared/subscription/TierGateDialog.h"
#include "support/PortalHomeTesting.h"

#include <QToolButton>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

namespace {

// Carries testRun=true so the router keeps test-run mode when it returns here between clicks.
const QString kHome = QStringLiteral("/agent?testRun=true");

// isAgent is set whatever the role, so the same builder also makes parents, teachers and schools
// who are agents.
Profile agent(SubscriptionTier tier, PortalRole role = PortalRole::Agent)
{
    Profile profile;
    profile.id = QStringLiteral("5b0e8f1c-0000-4000-8000-000000000001");
    profile.role = role;
    profile.displayName = QStringLiteral("Ana Dlamini");
    profile.uniqueCode = QStringLiteral("ANA777");
    profile.tier = tier;
    profile.isAgent = true;
    return profile;
}

class AgentHomeTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
        testRunActiveProvider().activate(); // the redirect rules stand aside
        backHome();
    }
    void TearDown() override
    {
        closeTopLevels();
        ClientFixture::TearDown();
    }
    static void backHome()
    {
        // Returns to the home route after each tile, so every settledOn check sees a fresh
        // navigation from the same starting point.
        routerProvider().go(kHome);
        ASSERT_TRUE(settledOn(kHome));
    }
    static std::unique_ptr<AgentHomeScreen> shown(const Profile &profile)
    {
        auto home = std::make_unique<AgentHomeScreen>(profile);
        home->resize(1000, 900);
        home->show();
        return home;
    }
    static QList<TierGateDialog *> openGates()
    {
        QList<TierGateDialog *> gates;
        // Gates are searched under every top-level window and only visible ones count, so a closed
        // gate from an earlier step is not counted.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (TierGateDialog *gate : top->findChildren<TierGateDialog *>()) {
                if (gate->isVisible()) {
                    gates.append(gate);
                }
            }
        }
        return gates;
    }
};

} // namespace

TEST_F(AgentHomeTest, APlatinumAgentsTilesOpenTheirPages)
{
    struct Case {
        const char *tile;
        const char *title;
        const char *subtitle;
        const char *location;
    };
    // Daily tips has no subtitle to check, marked by nullptr.
    const Case cases[] = {
        {"leaderboard", "Leaderboard", "Your sales vs other agents", "/agent/leaderboard"},
        {"ledger", "Commission ledger", "Your referral payouts, month by month", "/agent/commission"},
        {"extraResources", "Extra resources", "Business cards, posters & more", "/agent/resources"},
        {"dailyTips", "Daily tips", nullptr, "/daily-tips/agent"},
        {"demoPortals", "Demo portals", "Preview Student, Parent, Teacher & School", "/agent/demo"},
    };
    auto home = shown(agent(SubscriptionTier::Platinum));
    EXPECT_NE(home->findChild<widgets::PortalHeader *>(), nullptr);
    // Platinum shows the portal header, so there is no greeting row, no way back to another portal
    // and no how-to-become tile.
    EXPECT_EQ(home->findChild<QWidget *>(QStringLiteral("agentGreetingRow")), nullptr);
    EXPECT_EQ(home->tile(QStringLiteral("backToPortal")), nullptr);
    EXPECT_EQ(home->tile(QStringLiteral("howToBecome")), nullptr);
    EXPECT_TRUE(showsText(home.get(), QStringLiteral("Your agency")));
    EXPECT_TRUE(showsText(home.get(), QStringLiteral("Resources")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tile);
        widgets::ActionTile *tile = home->tile(QString::fromLatin1(c.tile));
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(showsText(tile, QString::fromLatin1(c.title)));
        if (c.subtitle != nullptr) {
            EXPECT_TRUE(showsText(tile, QString::fromLatin1(c.subtitle)));
        }
        click(tile);
        EXPECT_TRUE(settledOn(QString::fromLatin1(c.location)));
        EXPECT_TRUE(openGates().isEmpty());
        backHome();
    }
    click(home->findChild<QToolButton *>(QStringLiteral("PortalHeaderSettings")));
    EXPECT_TRUE(settledOn(QStringLiteral("/agent/settings")));
}

TEST_F(AgentHomeTest, BelowPlatinumTheGreetingRowShowsAndTheLeaderboardIsGated)
{
    for (SubscriptionTier tier : {SubscriptionTier::Free, SubscriptionTier::Gold}) {
        SCOPED_TRACE(storedName(tier).toStdString());
        auto home = shown(agent(tier));
        EXPECT_EQ(home->findChild<widgets::PortalHeader *>(), nullptr);
        auto *greeting = home->findChild<QLabel *>(QStringLiteral("agentGreeting"));
        ASSERT_NE(greeting, nullptr);
        EXPECT_EQ(greeting->text(), QStringLiteral("Hello, Ana Dlamini"));

        // Below Platinum, the leaderboard tile opens exactly one gate, and the router stays on
        // home.
        click(home->tile(QStringLiteral("leaderboard")));
        const QList<TierGateDialog *> gates = openGates();
        ASSERT_EQ(gates.size(), 1);
        EXPECT_EQ(gates.first()->titleText(), QStringLiteral("the leaderboard needs Platinum"));
        EXPECT_EQ(gates.first()->descriptionText(),
                  QStringLiteral("See how your sales stack up against other agents and track your progress toward the top."));
        EXPECT_TRUE(settledOn(kHome)) << "the leaderboard stays closed";
        gates.first()->close();

        click(home->tile(QStringLiteral("ledger"))); // the ledger is not gated
        EXPECT_TRUE(settledOn(QStringLiteral("/agent/commission")));
        backHome();

        // Without the portal header, settings are reached through this gear button instead of the
        // header's settings button.
        auto *gear = home->findChild<QToolButton *>(QStringLiteral("agentSettingsButton"));
        ASSERT_NE(gear, nullptr);
        EXPECT_EQ(gear->toolTip(), QStringLiteral("Settings"));
        click(gear);
        EXPECT_TRUE(settledOn(QStringLiteral("/agent/settings")));
        backHome();
    }
}

TEST_F(AgentHomeTest, UsersOfAnotherRoleGetAWayBackToTheirOwnPortal)
{
    struct Case {
        PortalRole role;
        const char *title;
        const char *location;
    };
    const Case cases[] = {
        {PortalRole::Parent, "Back to my Parent portal", "/parent"},
        {PortalRole::Teacher, "Back to my Teacher portal", "/teacher"},
        {PortalRole::School, "Back to my School portal", "/school"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Pushes a page first so there is history. canPop being false afterwards shows the back
        // tile replaced the stack rather than pushing onto it.
        routerProvider().push(QStringLiteral("/agent/commission")); // some history that the way back replaces
        ASSERT_TRUE(settledOn(QStringLiteral("/agent/commission")));
        auto home = shown(agent(SubscriptionTier::Gold, c.role));
        widgets::ActionTile *back = home->tile(QStringLiteral("backToPortal"));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(showsText(back, QString::fromLatin1(c.title)));
        click(back);
        EXPECT_TRUE(settledOn(QString::fromLatin1(c.location)));
        EXPECT_FALSE(routerProvider().canPop());
        backHome();
    }
}

TEST_F(AgentHomeTest, ATestRunGuestIsShownHowToBecomeAnAgent)
{
    // A test-run profile stands for a guest who is not yet an agent, so the how-to-become tile
    // appears.
    auto home = shown(Profile::testRun(PortalRole::Agent));
    widgets::ActionTile *tile = home->tile(QStringLiteral("howToBecome"));
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(showsText(tile, QStringLiteral("How to become an agent")));
    click(tile);
    EXPECT_TRUE(settledOn(QStringLiteral("/become-agent")));
}

TEST(AgentTutorial, PlatinumGetsThreeStepsAndEveryOtherTierSix)
{
    const auto titles = [](const widgets::TutorialSteps &steps) {
        QStringList list;
        for (const auto &step : steps) {
            list.append(step.title);
        }
        return list;
    };
    const QString description =
        QStringLiteral("See how your sales stack up against other agents and track your progress toward the top.");
    // Platinum gets three steps, and the first two share the leaderboard description as their
    // body.
    const auto platinum = agentTutorialSteps(SubscriptionTier::Platinum, QStringLiteral("en"));
    EXPECT_EQ(titles(platinum), (QStringList{"You've unlocked Platinum features!", "Leaderboard", "Customize your agent code"}));
    EXPECT_EQ(platinum[0].body, description);
    EXPECT_EQ(platinum[1].body, description);
    EXPECT_EQ(platinum[0].icon, QStringLiteral("celebration"));
    // Every other tier gets six steps, each with a non-empty body.
    for (SubscriptionTier tier : {SubscriptionTier::Free, SubscriptionTier::Silver, SubscriptionTier::Gold}) {
        const auto steps = agentTutorialSteps(tier, QStringLiteral("en"));
        EXPECT_EQ(titles(steps), (QStringList{"Welcome to your Agent portal!", "Manage account", "Commission ledger",
                                              "Extra resources", "Demo portals", "Settings"}));
        EXPECT_EQ(steps[2].body, QStringLiteral("Your referral payouts, month by month"));
        EXPECT_EQ(steps[4].body, QStringLiteral("Preview Student, Parent, Teacher & School"));
        for (const auto &step : steps) {
            EXPECT_FALSE(step.body.isEmpty());
        }
    }
    // For each listed language, the title and body must differ from the English ones.
    for (const char *code : {"es", "af", "zu", "st"}) {
        SCOPED_TRACE(code);
        const auto translated = agentTutorialSteps(SubscriptionTier::Free, QString::fromLatin1(code));
        ASSERT_EQ(translated.size(), 6U);
        EXPECT_NE(translated[0].title, QStringLiteral("Welcome to your Agent portal!"));
        EXPECT_NE(translated[2].body, QStringLiteral("Your referral payouts, month by month"));
    }
    // "fr" is not among the listed languages, and its titles must equal the English ones.
    EXPECT_EQ(titles(agentTutorialSteps(SubscriptionTier::Platinum, QStringLiteral("fr"))), titles(platinum));
}

TEST(AgentContent, EveryLanguageHasEveryText)
{
    for (const char *code : {"en", "es", "af", "zu", "st"}) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        // Exactly one content entry per supported language. All seventeen texts must be non-blank
        // after trimming, and each non-English leaderboard description must differ from the
        // English one, which catches an untranslated copy.
        ASSERT_EQ(agentHomeContent().count(language), 1U);
        const AgentHomeContent &home = agentHomeContent().at(language);
        for (const QString &text :
             {home.hello, home.settings, home.backToMy, home.howToBecome, home.yourAgency, home.leaderboard,
              home.leaderboardSubtitle, home.leaderboardFeature, home.leaderboardDescription, home.ledger,
              home.ledgerSubtitle, home.extraResources, home.extraResourcesSubtitle, home.resources, home.dailyTips,
              home.demoPortals, home.demoPortalsSubtitle}) {
            EXPECT_FALSE(text.trimmed().isEmpty());
        }
        if (language != QStringLiteral("en")) {
            EXPECT_NE(home.leaderboardDescription, agentHomeContent().at(QStringLiteral("en")).leaderboardDescription);
        }
    }
}
