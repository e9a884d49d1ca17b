/*
 * Tests PortalTutorialTrigger. On a portal visit it shows the tier's tutorial, then two theme
 * announcements, then emits finished. The fixture's visit supplies an Environment with a fixed
 * user id, the language "en", and a present coroutine that only records the first title of each
 * step list it receives. Tests read what was shown from that record, and read the stored level
 * from preferences under seenKey(user, role). A visit shows the tutorial only when the tier is
 * above the stored level, and it shows the announcements only once.
 */
#include "PortalShellFixture.h"

#include "core/util/PreferenceStore.h"
#include "core/widgets/tutorial/PortalAnnouncements.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"

#include <QSignalSpy>

#include <memory>

using namespace lumivra;
using lumivra::testing::PortalShellFixture;
using lumivra::testing::waitUntil;
using lumivra::widgets::PortalTutorialTrigger;
using lumivra::widgets::TutorialStep;
using lumivra::widgets::TutorialSteps;

namespace {

// What one visit of a home showed: the first title of each tutorial, in order.
struct Visit {
    QStringList shown;
};

// One step whose title names the tier and the language, e.g. Free in "en" gives "Welcome free en",
// so the record shows what built it.
TutorialSteps stepsFor(SubscriptionTier tier, const QString &languageCode)
{
    return {TutorialStep{QStringLiteral("star"), QStringLiteral("Welcome ") + storedName(tier) + QLatin1Char(' ') + languageCode,
                         QStringLiteral("Body")}};
}

} // namespace

class TutorialTrigger : public PortalShellFixture {
protected:
    Visit visit(SubscriptionTier tier, std::optional<QString> userId = QStringLiteral("user-1"),
                PortalTutorialTrigger::StepsBuilder steps = &stepsFor, const QString &role = QStringLiteral("student"))
    {
        // A shared pointer lets the copy of present held inside the trigger append to the same
        // list this function returns.
        auto shown = std::make_shared<QStringList>();
        PortalTutorialTrigger::Environment env;
        // userId is captured by value, so tests can pass std::nullopt to model nobody signed in.
        env.userId = [userId] { return userId; };
        env.languageCode = [] { return QStringLiteral("en"); };
        env.present = [shown](QWidget *, QString, TutorialSteps presented) -> QCoro::Task<void> {
            shown->append(presented.front().title);
            co_return;
        };
        // finished is emitted later from the event loop, which is why a spy attached after
        // construction still sees it.
        PortalTutorialTrigger trigger(role, tier, std::move(steps), new QWidget, nullptr, env);
        QSignalSpy finished(&trigger, &PortalTutorialTrigger::finished);
        // waitUntil runs the event loop until finished fires once. On a timeout the EXPECT fails
        // but whatever was recorded is still returned.
        EXPECT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        return {*shown};
    }

    // The announcement titles are read from portalAnnouncements, first the seasonal one and then
    // the holiday one, and are checked in the first test.
    const QString seasonal = widgets::portalAnnouncements(QStringLiteral("en")).first.title;
    const QString holiday = widgets::portalAnnouncements(QStringLiteral("en")).second.title;
};

TEST_F(TutorialTrigger, FirstVisitShowsTheTutorialThenBothAnnouncementsOnce)
{
    EXPECT_EQ(seasonal, QStringLiteral("Seasonal themes are here!"));
    EXPECT_EQ(holiday, QStringLiteral("Holiday themes are here!"));
    EXPECT_EQ(visit(SubscriptionTier::Free).shown, (QStringList{"Welcome free en", seasonal, holiday}));
    // The stored level is the tier's number: Free stores 0 here, and below Bronze stores 1 and
    // Gold stores 3.
    EXPECT_EQ(preferences().getInt(PortalTutorialTrigger::seenKey("user-1", "student")), 0);
    EXPECT_TRUE(visit(SubscriptionTier::Free).shown.isEmpty()); // same tier again: nothing at all
}

TEST_F(TutorialTrigger, AnUpgradeShowsTheTutorialAgainButNotTheAnnouncements)
{
    visit(SubscriptionTier::Free);
    EXPECT_EQ(visit(SubscriptionTier::Gold).shown, QStringList{"Welcome gold en"});
    // After Gold stores 3, a Silver visit shows nothing because the stored level is already
    // higher.
    EXPECT_EQ(preferences().getInt(PortalTutorialTrigger::seenKey("user-1", "student")), 3);
    EXPECT_TRUE(visit(SubscriptionTier::Gold).shown.isEmpty());
    EXPECT_TRUE(visit(SubscriptionTier::Silver).shown.isEmpty()); // a lower tier never shows it again
}

TEST_F(TutorialTrigger, LevelsAreKeptPerUserAndRole)
{
    visit(SubscriptionTier::Platinum);
    // Platinum stored for user-1 as student does not affect user-2 or user-1 as teacher. Each
    // still gets the Free tutorial.
    EXPECT_EQ(visit(SubscriptionTier::Free, QStringLiteral("user-2")).shown, QStringList{"Welcome free en"});
    EXPECT_EQ(visit(SubscriptionTier::Free, QStringLiteral("user-1"), &stepsFor, QStringLiteral("teacher")).shown,
              QStringList{"Welcome free en"});
}

TEST_F(TutorialTrigger, TestRunsShowAndStoreNothing)
{
    // With no user id, nothing is shown and neither announcement flag is written to preferences.
    EXPECT_TRUE(visit(SubscriptionTier::Free, std::nullopt).shown.isEmpty());
    EXPECT_FALSE(preferences().getBool(QStringLiteral("theme_pack_announcement_seen")).has_value());
    EXPECT_FALSE(preferences().getBool(QStringLiteral("holiday_theme_announcement_seen")).has_value());
}

TEST_F(TutorialTrigger, NoStepsStillCountsAsSeenAndLetsTheAnnouncementsThrough)
{
    // The builder yields no steps, yet the Bronze level is still stored and both announcements
    // follow.
    const auto none = [](SubscriptionTier, const QString &) { return TutorialSteps{}; };
    EXPECT_EQ(visit(SubscriptionTier::Bronze, QStringLiteral("user-1"), none).shown, (QStringList{seasonal, holiday}));
    EXPECT_EQ(preferences().getInt(PortalTutorialTrigger::seenKey("user-1", "student")), 1);
}

TEST_F(TutorialTrigger, TheDefaultWithNobodySignedInShowsNothing)
{
    // Without an Environment the trigger uses its defaults. With nobody signed in, no QDialog
    // child appears and no flag is written.
    PortalTutorialTrigger trigger(QStringLiteral("student"), SubscriptionTier::Free, &stepsFor, new QWidget);
    QSignalSpy finished(&trigger, &PortalTutorialTrigger::finished);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_TRUE(trigger.findChildren<QDialog *>().isEmpty());
    EXPECT_FALSE(preferences().getBool(QStringLiteral("theme_pack_announcement_seen")).has_value());
}
