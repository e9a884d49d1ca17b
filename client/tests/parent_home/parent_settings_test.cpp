/*
 * Checks the parent settings screen in a test run: group and row order, red styling on destructive
 * rows, where rows route, the replayed tutorial, and log-out. The fixture builds and shows a fresh
 * ParentSettingsScreen after the base SetUp and test-run activation, and destroys it before the
 * base TearDown.
 */
#include "portal_shell/PortalShellFixture.h"
#include "support/PortalHomeProbe.h"

#include "core/auth/AuthProviders.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/parent/home/ParentSettingsScreen.h"

#include <QStackedWidget>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

class ParentSettings : public PortalShellFixture {
protected:
    void SetUp() override
    {
        PortalShellFixture::SetUp();
        testRunActiveProvider().activate();
        m_screen = std::make_unique<ParentSettingsScreen>();
        m_screen->resize(700, 900);
        m_screen->show();
    }
    void TearDown() override
    {
        // The screen is destroyed before the base fixture tears down, so it does not outlive what
        // the fixture set up.
        m_screen.reset();
        PortalShellFixture::TearDown();
    }

    std::unique_ptr<ParentSettingsScreen> m_screen;
};

TEST_F(ParentSettings, RowsInOrderWithDestructiveOnesLast)
{
    QStringList groups;
    for (QLabel *label : m_screen->findChildren<QLabel *>(QStringLiteral("SettingsGroupTitle"))) {
        groups.append(label->text());
    }
    EXPECT_EQ(groups, (QStringList{"ACCOUNT", "SUPPORT"}));
    EXPECT_EQ(rowTitles(m_screen.get()),
              (QStringList{"Language", "Theme", "Change password", "Replay tutorial", "FAQs", "Suggestions box",
                           "Delete my account", "Delete a child's account", "Log out"}));
    // Each destructive row's title must carry #dc2626 in its stylesheet. These three rows are also
    // the last three listed above.
    for (const char *destructive : {"Delete my account", "Delete a child's account", "Log out"}) {
        QLabel *title = row(m_screen.get(), QString::fromLatin1(destructive))
                            ->findChild<QLabel *>(QStringLiteral("SettingsRowTitle"));
        EXPECT_TRUE(title->styleSheet().contains(QStringLiteral("#dc2626"))) << destructive;
    }
}

TEST_F(ParentSettings, RowsOpenTheirPages)
{
    struct Case {
        const char *row;
        const char *location;
    };
    const Case cases[] = {
        {"Change password", "/change-password"},
        {"FAQs", "/faqs/parent"},
        {"Suggestions box", "/suggestions"},
        {"Delete my account", "/delete-account"},
        {"Delete a child's account", "/parent/delete-child"},
    };
    // The router goes back to /parent/settings before each tap, so every case starts from the same
    // page.
    for (const Case &c : cases) {
        ASSERT_TRUE(routerAt(QStringLiteral("/parent/settings")));
        tap(row(m_screen.get(), QString::fromLatin1(c.row)));
        EXPECT_EQ(routerProvider().currentLocation(), QLatin1String(c.location)) << c.row;
    }
}

TEST_F(ParentSettings, ReplayShowsTheEightStepTour)
{
    tap(row(m_screen.get(), QStringLiteral("Replay tutorial")));
    ASSERT_TRUE(waitUntil([] { return !visibleWidgets<widgets::TutorialDialog>().isEmpty(); }));
    widgets::TutorialDialog *dialog = visibleWidgets<widgets::TutorialDialog>().first();
    // The dialog's stacked widget holds one page per step, so 8 pages means the full parent tour.
    EXPECT_EQ(dialog->findChild<QStackedWidget *>()->count(), 8);
    dialog->close();
}

TEST_F(ParentSettings, LogOutEndsTheTestRunAndGoesToTheLandingPage)
{
    ASSERT_TRUE(routerAt(QStringLiteral("/parent/settings")));
    tap(row(m_screen.get(), QStringLiteral("Log out")));
    // Logging out both navigates to / and turns the test-run flag off.
    EXPECT_TRUE(waitUntil([] { return routerProvider().currentLocation() == QStringLiteral("/"); }));
    EXPECT_FALSE(testRunActiveProvider().value());
}
