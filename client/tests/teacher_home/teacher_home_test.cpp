/*
 * Tests the teacher home screen's tiles during a test run: their order, where each one routes, the
 * agent variant and the Platinum gate on Messaging. The fixture activates the test run and puts
 * the router at /teacher. show builds a TeacherHomeScreen for a profile and an optional messaging
 * callback. Tapping a tile either pushes a page, switches location, opens a TierGateDialog or
 * calls the given callback. Each test then checks the router's location and any open gates.
 */
#include "app/routes/ScreenRegistry.h"
#include "portal_shell/PortalShellFixture.h"
#include "support/PortalHomeProbe.h"

#include "core/auth/AuthProviders.h"
#include "features/shared/portal_preview/MockMessagingScreen.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "features/shared/subscription/TierGateDialog.h"
#include "features/teacher/home/TeacherHomeScreen.h"

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// The description the Messaging gate is expected to show.
const QString kMessagingDescription =
    QStringLiteral("Message parents and students directly from the app to share updates, answer questions, and stay "
                   "in the loop without leaving the platform.");

// Builds a test-run teacher profile with the given tier, marked as an agent when asked.
Profile teacher(SubscriptionTier tier = SubscriptionTier::Free, bool isAgent = false)
{
    Profile profile = Profile::testRun(PortalRole::Teacher, tier);
    profile.isAgent = isAgent;
    return profile;
}

} // namespace

// The home in a test run, so the router lets every path through.
class TeacherHome : public PortalShellFixture {
protected:
    void SetUp() override
    {
        PortalShellFixture::SetUp();
        testRunActiveProvider().activate();
        // routerAt must succeed before any tile is tapped, since the route checks start from
        // /teacher.
        ASSERT_TRUE(routerAt(QStringLiteral("/teacher")));
    }

    // When messaging is given, tapping the Messaging tile runs it instead of the gate or a route,
    // as a later test checks.
    std::unique_ptr<TeacherHomeScreen> show(const Profile &profile, std::function<void(QWidget *)> messaging = {})
    {
        auto home = std::make_unique<TeacherHomeScreen>(profile, std::move(messaging));
        home->resize(800, 900);
        home->show();
        return home;
    }
};

TEST_F(TeacherHome, TilesComeInOrderAndOpenTheirPages)
{
    auto home = show(teacher());
    EXPECT_EQ(tileTitles(home.get()), (QStringList{"Daily tips", "Messaging", "Become an agent", "View student's home",
                                                   "Times Table Game progress"}));
    struct Case {
        const char *tile;
        const char *location;
    };
    // Messaging is left out here because its result depends on the tier.
    const Case cases[] = {
        {"Daily tips", "/daily-tips/teacher"},
        {"Become an agent", "/become-agent"},
        {"View student's home", "/preview/student"},
        {"Times Table Game progress", "/teacher/game-progress"},
    };
    for (const Case &c : cases) {
        // Each tap pushes a page, so the router is put back at /teacher before the next case.
        ASSERT_TRUE(routerAt(QStringLiteral("/teacher")));
        tap(tile(home.get(), QString::fromUtf8(c.tile)));
        EXPECT_EQ(routerProvider().currentLocation(), QLatin1String(c.location)) << c.tile;
        // canPop being true shows the page was pushed on top rather than replacing the home.
        EXPECT_TRUE(routerProvider().canPop()) << c.tile << " is pushed on top of the home";
    }
}

TEST_F(TeacherHome, AnAgentSwitchesToTheAgentPortalWithoutAWayBack)
{
    auto home = show(teacher(SubscriptionTier::Free, true));
    // For an agent, the third tile (index 2) is Agent portal in place of Become an agent.
    EXPECT_EQ(tileTitles(home.get()).at(2), QStringLiteral("Agent portal"));
    EXPECT_EQ(tile(home.get(), QStringLiteral("Become an agent")), nullptr);
    tap(tile(home.get(), QStringLiteral("Agent portal")));
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/agent"));
    // canPop being false means the agent portal replaces the teacher home, so going back does not
    // return to it.
    EXPECT_FALSE(routerProvider().canPop());
}

TEST_F(TeacherHome, MessagingNeedsPlatinum)
{
    struct Case {
        SubscriptionTier tier;
        bool opens;
    };
    // Only Platinum opens messaging; every lower tier gets the gate.
    const Case cases[] = {
        {SubscriptionTier::Free, false},   {SubscriptionTier::Bronze, false}, {SubscriptionTier::Silver, false},
        {SubscriptionTier::Gold, false},   {SubscriptionTier::Platinum, true},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(routerAt(QStringLiteral("/teacher")));
        auto home = show(teacher(c.tier));
        tap(tile(home.get(), QStringLiteral("Messaging")));
        const QList<TierGateDialog *> gates = openGates(home.get());
        if (c.opens) {
            EXPECT_TRUE(gates.isEmpty());
            EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/messaging"));
            // The opening tier has no gate, so the gate checks below are skipped.
            continue;
        }
        ASSERT_EQ(gates.size(), 1) << storedName(c.tier).toStdString();
        EXPECT_EQ(gates.first()->titleText(), QStringLiteral("Messaging needs Platinum"));
        EXPECT_EQ(gates.first()->descriptionText(), kMessagingDescription);
        EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/teacher"));
        // The gate is closed so it is not counted among the gates found in the next case.
        gates.first()->close();
    }
}

TEST_F(TeacherHome, AGivenMessagingActionRunsInsteadOfTheGate)
{
    QWidget *openedFrom = nullptr;
    // The callback records the widget it was called with, which must be the home itself.
    auto home = show(teacher(SubscriptionTier::Free), [&](QWidget *from) { openedFrom = from; });
    tap(tile(home.get(), QStringLiteral("Messaging")));
    EXPECT_EQ(openedFrom, home.get());
    EXPECT_TRUE(openGates(home.get()).isEmpty());
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/teacher"));
}

TEST_F(TeacherHome, ThePortalPreviewOpensSampleMessagingWhateverTheTier)
{
    // The preview builds its pages through ScreenRegistry::buildPage and holds a TeacherHomeScreen
    // inside.
    PortalPreviewScreen preview(PortalRole::Teacher, &ScreenRegistry::buildPage);
    preview.resize(900, 900);
    preview.show();
    auto *home = preview.findChild<TeacherHomeScreen *>();
    ASSERT_NE(home, nullptr);
    tap(tile(home, QStringLiteral("Messaging")));
    // In the preview, Messaging shows the sample MockMessagingScreen, with no gate and no route
    // change, whatever the tier.
    EXPECT_TRUE(waitUntil([] { return !visibleWidgets<MockMessagingScreen>().isEmpty(); }));
    EXPECT_TRUE(openGates(&preview).isEmpty());
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/teacher"));
}
