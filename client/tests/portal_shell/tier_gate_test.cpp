/*
 * Tests checkTierAccess and TierGateDialog on the shared portal-shell fixture. checkTierAccess
 * returns true when the current tier is at or above the required one. Otherwise it returns false
 * at once and leaves a visible TierGateDialog as a child of the given widget. The dialog builds
 * its title and body from the feature name and the tier name, and translates only the sentences
 * around them. Its upgrade button hides the dialog before emitting upgradeRequested, and from
 * checkTierAccess that click pushes the plans page onto the router.
 */
#include "PortalShellFixture.h"

#include "core/auth/AuthProviders.h"
#include "core/router/RouterProvider.h"
#include "features/shared/subscription/TierGate.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace lumivra;
using lumivra::testing::PortalShellFixture;

namespace {
const QString kDiary = QStringLiteral("Homework Diary");
const QString kDiaryDescription =
    QStringLiteral("Keep every assignment and due date in one place so nothing gets forgotten or handed in late.");
} // namespace

// An empty subclass, so these tests run as their own suite with PortalShellFixture's setup.
class TierGate : public PortalShellFixture {};

TEST_F(TierGate, PassesAtOrAboveTheRequiredTierWithoutADialog)
{
    QWidget screen;
    struct Case {
        SubscriptionTier current;
        SubscriptionTier required;
        bool passes;
    };
    // The tier order is whatever checkTierAccess compares. Platinum against Bronze passes, while
    // Free against Bronze is refused.
    const Case cases[] = {
        {SubscriptionTier::Gold, SubscriptionTier::Gold, true},
        {SubscriptionTier::Free, SubscriptionTier::Free, true},
        {SubscriptionTier::Platinum, SubscriptionTier::Bronze, true},
        {SubscriptionTier::Gold, SubscriptionTier::Platinum, false},
        {SubscriptionTier::Free, SubscriptionTier::Bronze, false},
    };
    for (const Case &c : cases) {
        const bool passed = checkTierAccess(&screen, c.current, kDiaryDescription, kDiary, c.required);
        // The streamed tier names show which case failed.
        EXPECT_EQ(passed, c.passes) << storedName(c.current).toStdString() << " vs " << storedName(c.required).toStdString();
        // A refusal is detected only by the dialog left under screen: one dialog per refusal, none
        // on a pass.
        const auto gates = screen.findChildren<TierGateDialog *>();
        EXPECT_EQ(gates.size(), c.passes ? 0 : 1);
        // All cases share one screen, so the dialogs are deleted here to keep the next case from
        // counting earlier refusals.
        qDeleteAll(gates);
    }
}

TEST_F(TierGate, RefusalShowsTheFeatureTheDescriptionAndTheTierNeeded)
{
    QWidget screen;
    EXPECT_FALSE(checkTierAccess(&screen, SubscriptionTier::Gold, kDiaryDescription, kDiary, SubscriptionTier::Platinum));
    const auto gates = screen.findChildren<TierGateDialog *>();
    ASSERT_EQ(gates.size(), 1);
    TierGateDialog *gate = gates.first();
    EXPECT_TRUE(gate->isVisible()); // opened, and checkTierAccess did not wait for it
    // The title is "<feature> needs <tier>", built from the fourth argument and the tier's name.
    // The second argument appears verbatim as the description.
    EXPECT_EQ(gate->titleText(), QStringLiteral("Homework Diary needs Platinum"));
    EXPECT_EQ(gate->descriptionText(), kDiaryDescription);
    EXPECT_EQ(gate->bodyText(), QStringLiteral("You need Platinum tier or above to access Homework Diary."));
    // The buttons are found by object name, so these tests depend on "TierGateNotNow" and
    // "TierGateUpgrade" staying as they are.
    EXPECT_EQ(gate->findChild<QPushButton *>(QStringLiteral("TierGateNotNow"))->text(), QStringLiteral("Not now"));
    EXPECT_EQ(gate->findChild<QPushButton *>(QStringLiteral("TierGateUpgrade"))->text(), QStringLiteral("Upgrade plan"));
}

TEST_F(TierGate, EmptyDescriptionLeavesOnlyTheSentence)
{
    // The constructor takes the language code, description, feature name and required tier, in
    // that order.
    TierGateDialog gate(QStringLiteral("en"), QString(), QStringLiteral("Vocab Builder"), SubscriptionTier::Gold);
    // An empty description creates no TierGateDescription label at all, rather than an empty one.
    EXPECT_EQ(gate.findChild<QLabel *>(QStringLiteral("TierGateDescription")), nullptr);
    EXPECT_EQ(gate.bodyText(), QStringLiteral("You need Gold tier or above to access Vocab Builder."));
}

TEST_F(TierGate, SentencesAreTranslatedButTierNamesStayEnglish)
{
    struct Case {
        const char *language;
        const char *title;
        const char *notNow;
    };
    // Each language has its own verb in the title and its own "Not now" text. The "fr" case
    // expects the English strings.
    const Case cases[] = {
        {"es", "Agenda de tareas requiere Platinum", "Ahora no"},
        {"af", "Agenda de tareas vereis Platinum", "Nie nou nie"},
        {"zu", "Agenda de tareas idinga Platinum", "Hhayi manje"},
        {"st", "Agenda de tareas e hloka Platinum", "Eseng hona jwale"},
        {"fr", "Agenda de tareas needs Platinum", "Not now"},
    };
    for (const Case &c : cases) {
        // The feature name is passed as is and stays unchanged in every language.
        TierGateDialog gate(QString::fromLatin1(c.language), QString(), QStringLiteral("Agenda de tareas"),
                            SubscriptionTier::Platinum);
        EXPECT_EQ(gate.titleText(), QString::fromUtf8(c.title)) << c.language;
        EXPECT_TRUE(gate.bodyText().contains(QStringLiteral("Platinum"))) << c.language;
        EXPECT_EQ(gate.findChild<QPushButton *>(QStringLiteral("TierGateNotNow"))->text(), QString::fromUtf8(c.notNow));
    }
}

TEST_F(TierGate, UpgradeClosesFirstThenAsksForThePlans)
{
    TierGateDialog gate(QStringLiteral("en"), QString(), kDiary, SubscriptionTier::Platinum);
    gate.show();
    bool closedBeforeSignal = false;
    // The lambda runs when the signal is emitted, so it records whether the dialog was already
    // hidden at that moment.
    QObject::connect(&gate, &TierGateDialog::upgradeRequested, [&] { closedBeforeSignal = !gate.isVisible(); });
    QSignalSpy upgrades(&gate, &TierGateDialog::upgradeRequested);
    gate.findChild<QPushButton *>(QStringLiteral("TierGateUpgrade"))->click();
    EXPECT_EQ(upgrades.count(), 1);
    EXPECT_TRUE(closedBeforeSignal);

    // A second dialog checks "Not now" without any effect left over from the first click.
    TierGateDialog other(QStringLiteral("en"), QString(), kDiary, SubscriptionTier::Platinum);
    other.show();
    QSignalSpy none(&other, &TierGateDialog::upgradeRequested);
    other.findChild<QPushButton *>(QStringLiteral("TierGateNotNow"))->click();
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(none.count(), 0);
}

TEST_F(TierGate, UpgradePlanOpensThePlansScreenOverTheCurrentOne)
{
    testRunActiveProvider().activate(); // a visitor: the redirect rules stand aside
    AppRouter &router = routerProvider();
    router.go(QStringLiteral("/student"));
    // The test waits for navigation to end so that pages().size() counts the settled stack.
    ASSERT_TRUE(lumivra::testing::waitUntil([&] { return !router.isNavigating(); }));
    const auto before = router.pages().size();
    QWidget screen;
    // Free against Platinum always refuses, so a dialog is certain to exist under screen.
    ASSERT_FALSE(checkTierAccess(&screen, SubscriptionTier::Free, QString(), kDiary, SubscriptionTier::Platinum));
    screen.findChild<TierGateDialog *>()->findChild<QPushButton *>(QStringLiteral("TierGateUpgrade"))->click();
    ASSERT_TRUE(lumivra::testing::waitUntil(
        [&] { return router.currentLocation() == QStringLiteral("/upgrade-plan") && !router.isNavigating(); }));
    // Exactly one page more shows that the plans screen was pushed over /student rather than
    // replacing it.
    EXPECT_EQ(router.pages().size(), before + 1);
}
