/*
 * Exercises the student shell, which gates its tabs by subscription tier. For each test the
 * fixture starts one router on /student and waits until it has settled and holds student shell
 * state. open() then builds a StudentNavShell over that router, using checkTierAccess and a
 * callback that returns the tier under test. A tab tap either moves the router or, when the tier
 * falls short, shows one gate dialog and leaves both router and tab unchanged. Window width
 * decides between the side rail and the bottom bar, and each tab keeps its page widget between
 * visits.
 */
#include "PortalShellFixture.h"

#include "core/router/AppRoutes.h"
#include "core/shell/StudentNavGeometry.h"
#include "core/widgets/shell/StudentNavBar.h"
#include "core/widgets/shell/StudentNavRail.h"
#include "core/widgets/shell/StudentNavShell.h"
#include "features/shared/subscription/TierGate.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace lumivra;
using lumivra::testing::PortalShellFixture;
using lumivra::testing::waitUntil;
using lumivra::widgets::StudentNavShell;

namespace {

QCoro::Task<std::optional<QString>> studentNoRedirect(QString) { co_return std::nullopt; }

// Same idea as a location-label factory, but each page is also named "page".
QWidget *studentLocationPage(const RouteMatch &match, QWidget *parent)
{
    auto *page = new QLabel(match.location, parent);
    page->setObjectName(QStringLiteral("page"));
    return page;
}

} // namespace

class StudentShell : public PortalShellFixture {
protected:
    void SetUp() override
    {
        PortalShellFixture::SetUp();
        router = std::make_unique<AppRouter>(appRoutes(), &studentNoRedirect, 5, QStringLiteral("/student"));
        // Waiting for student shell state means a shell built afterwards has a remembered tab to
        // restore.
        ASSERT_TRUE(waitUntil([&] { return !router->isNavigating() && router->shellState(ShellKind::Student); }));
    }
    void TearDown() override
    {
        // The shell is destroyed before the router it holds a reference to, and both go before the
        // base fixture closes any leftover dialogs.
        shell.reset();
        router.reset();
        PortalShellFixture::TearDown();
    }

    StudentNavShell &open(SubscriptionTier tier, QSize size)
    {
        // The tier is captured by value. Assigning a new shell destroys the previous one.
        shell = std::make_unique<StudentNavShell>(*router, &studentLocationPage, &checkTierAccess, [tier] { return tier; });
        shell->resize(size);
        shell->show();
        return *shell;
    }

    bool settle() { return waitUntil([&] { return !router->isNavigating(); }); }

    std::unique_ptr<AppRouter> router;
    std::unique_ptr<StudentNavShell> shell;
};

TEST_F(StudentShell, GoldStudentIsStoppedAtHomeworkDiaryAndStaysOnItsTab)
{
    StudentNavShell &nav = open(SubscriptionTier::Gold, {1000, 800});
    nav.tapTab(3);
    ASSERT_TRUE(settle());
    const auto gates = openGates(&nav);
    ASSERT_EQ(gates.size(), 1);
    EXPECT_EQ(gates.first()->titleText(), QStringLiteral("Homework Diary needs Platinum"));
    EXPECT_EQ(gates.first()->descriptionText(),
              QStringLiteral("Keep every assignment and due date in one place so nothing gets forgotten or handed in late."));
    // The refused tap leaves tab 0 selected and the router still at /student.
    EXPECT_EQ(nav.currentTab(), 0);
    EXPECT_EQ(router->currentLocation(), QStringLiteral("/student"));
}

TEST_F(StudentShell, PlatinumStudentSwitchesTabsAndHomeNeverAsks)
{
    StudentNavShell &nav = open(SubscriptionTier::Platinum, {1000, 800});
    nav.tapTab(3);
    ASSERT_TRUE(waitUntil([&] { return nav.currentTab() == 3; }));
    EXPECT_EQ(router->currentLocation(), QStringLiteral("/student/homework"));
    EXPECT_TRUE(openGates(&nav).isEmpty());
    EXPECT_EQ(nav.rail()->currentTab(), 3);

    shell.reset();
    StudentNavShell &free = open(SubscriptionTier::Free, {1000, 800});
    EXPECT_EQ(free.currentTab(), 3); // the router remembers the shell's tab
    // A Free student can go home without meeting a gate.
    free.tapTab(0);
    ASSERT_TRUE(waitUntil([&] { return free.currentTab() == 0; }));
    EXPECT_TRUE(openGates(&free).isEmpty());
}

TEST_F(StudentShell, TabsKeepTheirPagesWhileAnotherShows)
{
    StudentNavShell &nav = open(SubscriptionTier::Platinum, {1000, 800});
    // Home's page widget is kept so that later checks compare widget identity, not contents.
    QWidget *home = nav.pages()->tabPage(0);
    ASSERT_NE(home, nullptr);
    nav.tapTab(2);
    ASSERT_TRUE(waitUntil([&] { return nav.currentTab() == 2; }));
    QWidget *vocab = nav.pages()->tabPage(2);
    nav.tapTab(0);
    ASSERT_TRUE(waitUntil([&] { return nav.currentTab() == 0; }));
    EXPECT_EQ(nav.pages()->tabPage(0), home);
    nav.tapTab(0); // the current tab again: its first page, still the same widget
    ASSERT_TRUE(settle());
    EXPECT_EQ(nav.currentTab(), 0);
    EXPECT_EQ(nav.pages()->tabPage(0), home);
    EXPECT_EQ(nav.pages()->tabPage(2), vocab);
    // Tapping the current tab again shows its first page, the label for /student.
    EXPECT_EQ(qobject_cast<QLabel *>(nav.pages()->currentWidget())->text(), QStringLiteral("/student"));
}

TEST_F(StudentShell, WideWindowsGetTheRailAndNarrowOnesTheBar)
{
    StudentNavShell &wide = open(SubscriptionTier::Free, {1000, 800});
    EXPECT_TRUE(StudentNavShell::isWide(&wide));
    EXPECT_TRUE(wide.rail()->isVisible());
    EXPECT_FALSE(wide.bar()->isVisible());
    // At 1000×800 the rail is 156 wide and the pages start just right of it, so no bottom
    // clearance is needed.
    EXPECT_EQ(wide.rail()->width(), 156);
    EXPECT_EQ(wide.pages()->geometry().left(), 156);
    EXPECT_EQ(StudentNavShell::bottomClearance(&wide), 0);

    wide.resize(800, 1000);
    EXPECT_FALSE(StudentNavShell::isWide(&wide));
    EXPECT_FALSE(wide.rail()->isVisible());
    EXPECT_TRUE(wide.bar()->isVisible());
    // The expected bar is centred, with (800 − 480) / 2 = 160. Its top at 834 means it ends at
    // 994, 6 px above the window's bottom.
    EXPECT_EQ(wide.bar()->geometry(), QRect(160, 1000 - 172 + 6, 480, 160));
    EXPECT_EQ(wide.pages()->geometry(), QRect(0, 0, 800, 1000)); // the page runs under the bar
    // The page is asked to keep 188 px clear at its foot for the bar.
    EXPECT_EQ(StudentNavShell::bottomClearance(wide.pages()), 188);
}

TEST_F(StudentShell, BarTapAreasAndRailCellsChooseTheirTabs)
{
    StudentNavShell &nav = open(SubscriptionTier::Platinum, {800, 1000});
    widgets::StudentNavBar *bar = nav.bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tapRect(4).center().toPoint());
    ASSERT_TRUE(waitUntil([&] { return nav.currentTab() == 4; }));
    EXPECT_EQ(bar->currentTab(), 4);
    // Between two tap areas nothing happens.
    const QRectF gap(bar->tapRect(0).right(), 0, bar->tapRect(1).left() - bar->tapRect(0).right(), bar->height());
    // The gap runs from tap area 0's right edge to tap area 1's left edge, over the bar's full
    // height.
    QTest::mouseClick(bar, Qt::LeftButton, {}, gap.center().toPoint());
    // A short wait gives any tab change time to show before checking that none happened.
    QTest::qWait(50);
    EXPECT_EQ(nav.currentTab(), 4);

    // 1000×480 still counts as wide, so the rail shows, only at a smaller width.
    nav.resize(1000, 480);
    EXPECT_EQ(nav.rail()->width(), 68); // (80 − 8) × 0.55 + 28 = 67.6
    QTest::mouseClick(nav.rail(), Qt::LeftButton, {}, nav.rail()->cellRect(2).center().toPoint());
    ASSERT_TRUE(waitUntil([&] { return nav.currentTab() == 2; }));
}

TEST_F(StudentShell, NoProfileMeansFreeSoEveryTabButHomeIsGated)
{
    // No tier callback is passed here.
    shell = std::make_unique<StudentNavShell>(*router, &studentLocationPage, &checkTierAccess);
    shell->resize(1000, 800);
    shell->show();
    for (int tab = 1; tab < shell::kStudentTabCount; ++tab) {
        shell->tapTab(tab);
        // The gate is looked for straight after the tap, without waiting.
        const auto gates = openGates(shell.get());
        ASSERT_EQ(gates.size(), 1) << tab;
        EXPECT_TRUE(gates.first()->titleText().endsWith(QStringLiteral(" needs Platinum")));
        gates.first()->close();
        // Runs deferred deletions so that a gate scheduled for deletion on close is gone before
        // the next tap.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(shell->currentTab(), 0);
}
