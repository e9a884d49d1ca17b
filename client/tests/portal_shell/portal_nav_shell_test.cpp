/*
 * Checks the teacher and parent shells and the portal header. For each shell, a router starts on
 * the shell's home location and is left to settle. A PortalNavShell is then built on it, with a
 * page factory that shows the route's location as a label. Its tab buttons are found by object
 * name, and clicking the fourth tab must move the router without opening a gate dialog. The header
 * tests build a PortalHeader from a Profile and read its child widgets by object name. The colour
 * tests call PortalHeader's static helpers and TierChip::colorsFor directly.
 */
#include "PortalShellFixture.h"

#include "core/i18n/Localized.h"
#include "core/router/AppRoutes.h"
#include "core/widgets/portal/PortalHeader.h"
#include "core/widgets/portal/TestAccountRoleSwitcherButton.h"
#include "core/widgets/portal/TierChip.h"
#include "core/widgets/shell/PortalNavShell.h"

#include <QLabel>
#include <QToolButton>

#include <memory>

using namespace lumivra;
using lumivra::testing::PortalShellFixture;
using lumivra::testing::waitUntil;
using namespace lumivra::widgets;

namespace {

// Redirect hook for the router that never redirects any location.
QCoro::Task<std::optional<QString>> noRedirect(QString) { co_return std::nullopt; }

// Page factory whose label text is the matched location, so a test can read which route is on
// screen.
QWidget *locationPage(const RouteMatch &match, QWidget *parent) { return new QLabel(match.location, parent); }

} // namespace

class PortalShell : public PortalShellFixture {};

TEST_F(PortalShell, TeacherAndParentTabsAreLabelledAndNeverGated)
{
    struct Case {
        ShellKind shell;
        const char *start;
        QList<NavDestinationSpec> destinations;
        QStringList labels;
        const char *lastTab;
    };
    // Each case gives the shell kind, home location, destinations, expected tab labels and the
    // location tab 3 leads to.
    const Case cases[] = {
        {ShellKind::Teacher, "/teacher", teacherDestinations(), {"Home", "Class", "Homework", "Reward"}, "/teacher/reward"},
        {ShellKind::Parent, "/parent", parentDestinations(), {"Home", "Homework", "Add Vocab", "Reward XP"}, "/parent/reward"},
    };
    for (const Case &c : cases) {
        AppRouter router(appRoutes(), &noRedirect, 5, QString::fromLatin1(c.start));
        // The shell is built only after the first navigation finishes, so it starts on the home
        // tab.
        ASSERT_TRUE(waitUntil([&] { return !router.isNavigating(); }));
        PortalNavShell nav(c.shell, router, c.destinations, &locationPage);
        nav.show();
        for (int i = 0; i < c.labels.size(); ++i) {
            auto *button = nav.findChild<QToolButton *>(QStringLiteral("PortalNavTab%1").arg(i));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), c.labels.at(i));
            // At the home location only the first tab is checked.
            EXPECT_EQ(button->isChecked(), i == 0);
        }
        nav.findChild<QToolButton *>(QStringLiteral("PortalNavTab3"))->click();
        ASSERT_TRUE(waitUntil([&] { return nav.currentTab() == 3; }));
        EXPECT_EQ(router.currentLocation(), QLatin1String(c.lastTab));
        EXPECT_TRUE(nav.findChild<QToolButton *>(QStringLiteral("PortalNavTab3"))->isChecked());
        // Teacher and parent tabs never open a tier gate.
        EXPECT_TRUE(openGates(&nav).isEmpty());
    }
}

TEST_F(PortalShell, DestinationLabelsFollowTheLanguageWithEnglishFallBack)
{
    const QList<NavDestinationSpec> parent = parentDestinations();
    EXPECT_EQ(parent.at(2).icon, QStringLiteral("style"));
    // es has its own label, while an unknown code such as xx falls back to the English one.
    EXPECT_EQ(localized(parent.at(2).label, QStringLiteral("es")), QStringLiteral("Añadir vocabulario"));
    EXPECT_EQ(localized(parent.at(2).label, QStringLiteral("xx")), QStringLiteral("Add Vocab"));
    EXPECT_EQ(localized(teacherDestinations().at(1).label, QStringLiteral("af")), QStringLiteral("Klas"));
}

TEST_F(PortalShell, HeaderGreetsShowsTheCodeAndTheTierChip)
{
    Profile profile;
    profile.id = QStringLiteral("u1");
    profile.displayName = QStringLiteral("Ada");
    profile.uniqueCode = QStringLiteral("ADA123");
    profile.tier = SubscriptionTier::Platinum;
    int settingsOpened = 0;
    PortalHeader header(profile, [&] { ++settingsOpened; });
    EXPECT_EQ(header.findChild<QLabel *>(QStringLiteral("PortalHeaderGreeting"))->text(), QStringLiteral("Hello, Ada"));
    EXPECT_EQ(header.findChild<QLabel *>(QStringLiteral("PortalHeaderCode"))->text(), QStringLiteral("Your code: ADA123"));
    EXPECT_EQ(header.findChild<TierChip *>()->text(), QStringLiteral("Platinum"));
    // With canSwitchRoles not set, the header has no role switcher.
    EXPECT_EQ(header.findChild<TestAccountRoleSwitcherButton *>(), nullptr);
    auto *settings = header.findChild<QToolButton *>(QStringLiteral("PortalHeaderSettings"));
    EXPECT_EQ(settings->toolTip(), QStringLiteral("Settings"));
    settings->click();
    // Each click on the settings button calls the callback once.
    EXPECT_EQ(settingsOpened, 1);

    profile.canSwitchRoles = true;
    // Built with an empty settings callback. Setting canSwitchRoles adds the switcher.
    PortalHeader testAccount(profile, {});
    auto *switcher = testAccount.findChild<TestAccountRoleSwitcherButton *>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->toolTip(), QStringLiteral("Switch portal (test account)"));
}

TEST_F(PortalShell, HeaderAndChipColours)
{
    using Backdrop = PortalHeader::Backdrop;
    // The greeting colour changes only when the first Backdrop flag is set, while the code colour
    // changes when either flag is set.
    EXPECT_EQ(PortalHeader::greetingColor(Backdrop{false, false}), QColor(0xFF0C4A6E));
    EXPECT_EQ(PortalHeader::greetingColor(Backdrop{false, true}), QColor(0xFF0C4A6E));
    EXPECT_EQ(PortalHeader::greetingColor(Backdrop{true, false}), QColor(Qt::white));
    EXPECT_EQ(PortalHeader::codeColor(Backdrop{false, false}), QColor(0xFF0284C7));
    EXPECT_EQ(PortalHeader::codeColor(Backdrop{false, true}), QColor(Qt::white));
    EXPECT_EQ(PortalHeader::codeColor(Backdrop{true, false}), QColor(Qt::white));

    const auto platinum = TierChip::colorsFor(SubscriptionTier::Platinum);
    EXPECT_EQ(platinum.text, QColor(0xFF92610A));
    // The background's RGB and alpha are compared separately, because only the alpha differs
    // between Platinum (about 0.30) and the other tiers (about 0.10).
    EXPECT_EQ(platinum.background.rgb(), QColor(0xFFF8CE87).rgb());
    EXPECT_NEAR(platinum.background.alphaF(), 0.30, 0.01);
    // Free and Gold share the same chip colours.
    for (const SubscriptionTier tier : {SubscriptionTier::Free, SubscriptionTier::Gold}) {
        const auto other = TierChip::colorsFor(tier);
        EXPECT_EQ(other.text, QColor(0xFF0C4A6E));
        EXPECT_EQ(other.background.rgb(), QColor(0xFF0284C7).rgb());
        EXPECT_NEAR(other.background.alphaF(), 0.10, 0.01);
    }
}
