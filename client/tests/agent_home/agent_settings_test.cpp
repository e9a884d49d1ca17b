/*
 * Widget tests for the agent settings screen as a signed-out visitor sees it during a test run.
 * SetUp activates the test run, moves the router to /agent/settings and shows a fresh
 * AgentSettingsScreen. Each test then clicks a row and checks where the router settles or what
 * window opens.
 */
#include "core/auth/AuthProviders.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/agent/settings/AgentSettingsScreen.h"
#include "support/PortalHomeTesting.h"

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

namespace {

// A visitor (nobody signed in): the agreement counts as unsigned.
class AgentSettingsTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
        // An active test run keeps a signed-out visitor on portal routes instead of sending them
        // to /.
        testRunActiveProvider().activate();
        routerProvider().go(QStringLiteral("/agent/settings"));
        // The screen is built only after the router has settled on its route.
        ASSERT_TRUE(settledOn(QStringLiteral("/agent/settings")));
        screen = std::make_unique<AgentSettingsScreen>();
        screen->resize(900, 1000);
        screen->show();
    }
    void TearDown() override
    {
        // The screen is destroyed first, then the remaining top-level windows are closed, then the
        // base fixture tears down.
        screen.reset();
        closeTopLevels();
        ClientFixture::TearDown();
    }
    std::unique_ptr<AgentSettingsScreen> screen;
};

} // namespace

TEST_F(AgentSettingsTest, RowsOpenTheirPages)
{
    struct Case {
        const char *row;
        const char *location;
    };
    // Row titles paired with the route each should open; the agreement row shows its unsigned
    // title here.
    const Case cases[] = {
        {"Manage account", "/agent/account"},   {"Sign referral agreement", "/agent/contract"},
        {"Upgrade plan", "/upgrade-plan"},       {"Change password", "/change-password"},
        {"FAQs", "/faqs/agent"},                 {"Suggestions box", "/suggestions"},
        {"Delete account", "/delete-account"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        widgets::SettingsRow *row = rowTitled(screen.get(), QString::fromLatin1(c.row));
        ASSERT_NE(row, nullptr);
        click(row);
        EXPECT_TRUE(settledOn(QString::fromLatin1(c.location)));
        // Going back to the settings route after each click makes every case start from the same
        // place; the screen stays alive because the fixture owns it.
        routerProvider().go(QStringLiteral("/agent/settings"));
        ASSERT_TRUE(settledOn(QStringLiteral("/agent/settings")));
    }
    EXPECT_TRUE(showsText(screen.get(), QStringLiteral("ACCOUNT & COMPLIANCE")));
    EXPECT_TRUE(showsText(screen.get(), QStringLiteral("Bank details, tax forms, agent code")));
    EXPECT_TRUE(showsText(screen->contractRow(), QStringLiteral("Required to earn commission")));
    // With nobody signed in, the contract row shows the unsigned subtitle and state.
    EXPECT_FALSE(screen->showsSignedContract());
    EXPECT_NE(rowTitled(screen.get(), QStringLiteral("Language")), nullptr);
    EXPECT_NE(rowTitled(screen.get(), QStringLiteral("Theme")), nullptr);
}

TEST_F(AgentSettingsTest, TheTutorialRowReplaysTheAgentTutorialForAFreeVisitor)
{
    click(rowTitled(screen.get(), QStringLiteral("Replay tutorial")));
    widgets::TutorialDialog *tutorial = nullptr;
    // The dialog may be a child of some top-level window or a top-level window itself, so both
    // places are searched until a visible one turns up.
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = top->findChild<widgets::TutorialDialog *>(); found && found->isVisible()) {
                tutorial = found;
            } else if (auto *self = qobject_cast<widgets::TutorialDialog *>(top); self && self->isVisible()) {
                tutorial = self;
            }
        }
        return tutorial != nullptr;
    }));
    EXPECT_TRUE(showsText(tutorial, QStringLiteral("Welcome to your Agent portal!")));
    // A free visitor gets the agent welcome text and not the Platinum unlock text.
    EXPECT_FALSE(showsText(tutorial, QStringLiteral("You've unlocked Platinum features!")));
}

TEST_F(AgentSettingsTest, LogOutEndsTheTestRunAndReturnsToTheLandingPage)
{
    click(rowTitled(screen.get(), QStringLiteral("Log out")));
    EXPECT_TRUE(settledOn(QStringLiteral("/")));
    // Logging out clears the test-run flag as well as changing the route.
    EXPECT_FALSE(testRunActiveProvider().value());
}
