/*
 * Checks the school home screen while a test run is active. Each action tile must show its title
 * and route to its page on both the Free and Platinum tiers. The header must greet the school by
 * name, and its gear must open the settings. A messaging override passed in through the route
 * match must take over the messaging tile, and the portal preview must open sample messaging in
 * place. Each fixture test starts settled on the test-run school route and builds its own screen,
 * while the tutorial tests call schoolTutorialSteps directly, without the fixture.
 */
#include "app/routes/ScreenRegistry.h"
#include "core/auth/AuthProviders.h"
#include "core/router/AppRoutes.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include "features/school/home/SchoolHomeScreen.h"
#include "features/school/home/SchoolTutorialSteps.h"
#include "features/school/home/content/SchoolHomeContent.h"
#include "core/widgets/portal/MessagingEntryOverride.h"
#include "features/shared/portal_preview/MockMessagingScreen.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "support/PortalHomeTesting.h"

#include <QToolButton>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

namespace {

// Builds a test-run school profile for the tier under test, with the display name the header
// greeting expects and a fixed unique code.
Profile school(SubscriptionTier tier)
{
    Profile profile = Profile::testRun(PortalRole::School, tier);
    profile.displayName = QStringLiteral("Hillside High");
    profile.uniqueCode = QStringLiteral("HILL2345");
    return profile;
}

// A visitor (test run) on the school portal: the redirect rules stand aside.
class SchoolHomeTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
        testRunActiveProvider().activate();
        // The route carries testRun=true, and settling on exactly that location before each test
        // means every later settledOn check starts from a known place.
        routerProvider().go(QStringLiteral("/school?testRun=true"));
        ASSERT_TRUE(settledOn(QStringLiteral("/school?testRun=true")));
    }
    void TearDown() override
    {
        // Windows opened during the test are closed here, before the base fixture's own teardown
        // runs.
        closeTopLevels();
        ClientFixture::TearDown();
    }
    // Takes ownership of a heap-allocated home screen, gives it a fixed 1000x800 size and shows
    // it, so clicks reach visible tiles and the screen is deleted when the returned pointer goes
    // out of scope.
    static std::unique_ptr<SchoolHomeScreen> shown(SchoolHomeScreen *home)
    {
        home->resize(1000, 800);
        home->show();
        return std::unique_ptr<SchoolHomeScreen>(home);
    }
};

} // namespace

TEST_F(SchoolHomeTest, EveryTileOpensItsPageForEveryTier)
{
    struct Case {
        const char *tile;
        const char *title;
        const char *location;
    };
    const Case cases[] = {
        {"manageTeachers", "Manage teachers", "/school/members/teacher"},
        {"manageStudents", "Manage students", "/school/members/student"},
        {"manageParents", "Manage parents", "/school/members/parent"},
        {"agency", "School agency", "/school/agency"},
        {"newsletters", "Newsletters & emails", "/school/newsletters"},
        {"messaging", "Messaging", "/messaging"}, // no Platinum gate for schools
    };
    // Free and Platinum both run the full table, so no tile, messaging included, may depend on the
    // tier.
    for (SubscriptionTier tier : {SubscriptionTier::Free, SubscriptionTier::Platinum}) {
        auto home = shown(new SchoolHomeScreen(school(tier)));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.tile);
            // Tiles are looked up by their key, not by their visible title, so the title check
            // below is separate from the lookup.
            widgets::ActionTile *tile = home->tile(QString::fromLatin1(c.tile));
            ASSERT_NE(tile, nullptr);
            EXPECT_TRUE(showsText(tile, QString::fromUtf8(c.title)));
            click(tile);
            EXPECT_TRUE(settledOn(QString::fromLatin1(c.location)));
            // Returning to the home route after each click lets every tile start from the same
            // location; without it, the next tile's click would start from the previous tile's
            // page.
            routerProvider().go(QStringLiteral("/school?testRun=true"));
            ASSERT_TRUE(settledOn(QStringLiteral("/school?testRun=true")));
        }
    }
}

TEST_F(SchoolHomeTest, HeaderGreetsTheSchoolAndItsGearOpensTheSettings)
{
    auto home = shown(new SchoolHomeScreen(school(SubscriptionTier::Free)));
    auto *header = home->findChild<widgets::PortalHeader *>();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(showsText(header, QStringLiteral("Hello, Hillside High")));
    EXPECT_TRUE(showsText(home.get(), QStringLiteral("People")));
    EXPECT_TRUE(showsText(home.get(), QStringLiteral("Grow & communicate")));
    // The agency tile carries a subtitle as well as its title.
    EXPECT_TRUE(showsText(home->tile(QStringLiteral("agency")), QStringLiteral("Run your own referral sub-agency")));
    // The settings gear is found by its object name inside the header.
    click(header->findChild<QToolButton *>(QStringLiteral("PortalHeaderSettings")));
    EXPECT_TRUE(settledOn(QStringLiteral("/school/settings")));
}

TEST_F(SchoolHomeTest, AMessagingOverrideReplacesTheMessagingRoute)
{
    // Matches the plain school route to get a RouteMatch whose extra field can carry the override
    // that ScreenRegistry::buildHome receives.
    std::optional<RouteMatch> match = matchLocation(appRoutes(), QStringLiteral("/school"));
    ASSERT_TRUE(match.has_value());
    QList<QWidget *> openedFrom;
    // The override records the widget it is called with, so the test can check that the tile hands
    // over the home screen itself.
    match->extra = QVariant::fromValue(MessagingEntryOverride{[&openedFrom](QWidget *home) { openedFrom.append(home); }});
    QWidget *built = ScreenRegistry::buildHome(school(SubscriptionTier::Free), *match, nullptr);
    auto home = shown(qobject_cast<SchoolHomeScreen *>(built));
    ASSERT_NE(home, nullptr) << "the registry builds the school home";
    click(home->tile(QStringLiteral("messaging")));
    // Exactly one recorded call, with this home screen as its argument, shows the override ran
    // once in place of navigation.
    EXPECT_EQ(openedFrom, QList<QWidget *>{home.get()});
    EXPECT_TRUE(settledOn(QStringLiteral("/school?testRun=true"))) << "nothing navigated";
}

TEST_F(SchoolHomeTest, ThePreviewOpensTheSampleMessagingOverTheSchoolHome)
{
    // The preview builds its pages through ScreenRegistry::buildPage and holds the school home as
    // a child widget.
    PortalPreviewScreen preview(PortalRole::School, &ScreenRegistry::buildPage);
    preview.resize(1000, 800);
    preview.show();
    auto *home = preview.findChild<SchoolHomeScreen *>();
    ASSERT_NE(home, nullptr);
    click(home->tile(QStringLiteral("messaging")));
    // The sample messaging screen appears inside the preview, so the test polls for it; the router
    // must stay on the school home.
    EXPECT_TRUE(waitUntil([&] { return preview.findChild<MockMessagingScreen *>() != nullptr; }));
    EXPECT_TRUE(settledOn(QStringLiteral("/school?testRun=true")));
}

TEST(SchoolTutorial, FiveStepsOnEveryTierWithTheTileTexts)
{
    // Expected titles and icon names in step order; the same lists must hold for all four tiers.
    const QStringList titles{QStringLiteral("Welcome to your School portal!"),
                             QStringLiteral("Manage teachers, students & parents"), QStringLiteral("School agency"),
                             QStringLiteral("Newsletters & emails"), QStringLiteral("Settings")};
    const QStringList icons{QStringLiteral("waving_hand"), QStringLiteral("groups"), QStringLiteral("handshake"),
                            QStringLiteral("campaign"), QStringLiteral("settings")};
    for (SubscriptionTier tier : {SubscriptionTier::Free, SubscriptionTier::Bronze, SubscriptionTier::Gold,
                                  SubscriptionTier::Platinum}) {
        const widgets::TutorialSteps steps = schoolTutorialSteps(tier, QStringLiteral("en"));
        ASSERT_EQ(steps.size(), 5U);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].title, titles[static_cast<qsizetype>(i)]);
            EXPECT_EQ(steps[i].icon, icons[static_cast<qsizetype>(i)]);
            EXPECT_FALSE(steps[i].body.isEmpty());
        }
        // The agency step reuses the tile subtitle, and the newsletters step's body is the
        // messaging label.
        EXPECT_EQ(steps[2].body, QStringLiteral("Run your own referral sub-agency"));
        EXPECT_EQ(steps[3].body, QStringLiteral("Messaging"));
    }
}

TEST(SchoolTutorial, OtherLanguagesHaveTheirOwnWordsAndUnknownOnesReadEnglish)
{
    const auto english = schoolTutorialSteps(SubscriptionTier::Free, QStringLiteral("en"));
    // Each listed language must give every step its own title and body, both different from the
    // English ones.
    for (const char *code : {"es", "af", "zu", "st"}) {
        SCOPED_TRACE(code);
        const auto steps = schoolTutorialSteps(SubscriptionTier::Free, QString::fromLatin1(code));
        ASSERT_EQ(steps.size(), english.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_NE(steps[i].title, english[i].title);
            EXPECT_NE(steps[i].body, english[i].body);
        }
    }
    // French has no texts of its own, so its titles must equal the English ones.
    const auto french = schoolTutorialSteps(SubscriptionTier::Free, QStringLiteral("fr"));
    for (std::size_t i = 0; i < french.size(); ++i) {
        EXPECT_EQ(french[i].title, english[i].title);
    }
}
