/*
 * Checks teacherTutorialSteps: which steps each tier gets, their titles, icons and bodies, and how
 * the titles follow the language. Platinum gets two messaging steps, every lower tier gets the
 * six-step tour, and a language without texts falls back to English.
 */
#include "features/teacher/home/TeacherTutorialSteps.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

const QString kTutorialMessagingDescription =
    QStringLiteral("Message parents and students directly from the app to share updates, answer questions, and stay "
                   "in the loop without leaving the platform.");

// Collects the step titles in order, so a whole list can be compared in one check.
QStringList titles(const widgets::TutorialSteps &steps)
{
    QStringList result;
    for (const widgets::TutorialStep &step : steps) {
        result.append(step.title);
    }
    return result;
}

} // namespace

TEST(TeacherTutorial, PlatinumShowsOnlyTheTwoMessagingSteps)
{
    const widgets::TutorialSteps steps = teacherTutorialSteps(SubscriptionTier::Platinum, QStringLiteral("en"));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(titles(steps), (QStringList{"You've unlocked Messaging!", "Messaging"}));
    EXPECT_EQ(steps[0].icon, QStringLiteral("celebration"));
    EXPECT_EQ(steps[1].icon, QStringLiteral("forum"));
    for (const widgets::TutorialStep &step : steps) {
        // Both Platinum steps share the same messaging body.
        EXPECT_EQ(step.body, kTutorialMessagingDescription);
    }
}

TEST(TeacherTutorial, EveryLowerTierTakesTheSixStepTour)
{
    for (SubscriptionTier tier :
         {SubscriptionTier::Free, SubscriptionTier::Bronze, SubscriptionTier::Silver, SubscriptionTier::Gold}) {
        const widgets::TutorialSteps steps = teacherTutorialSteps(tier, QStringLiteral("en"));
        EXPECT_EQ(titles(steps), (QStringList{"Welcome to your Teacher portal!", "Class tab", "Homework tab",
                                              "Reward tab", "Daily tips", "Settings"}));
        // The size is asserted before the index reads below, so a short list stops the test
        // instead of reading past its end.
        ASSERT_EQ(steps.size(), 6u);
        EXPECT_EQ(steps[4].body, QStringLiteral("Short, practical tips for the classroom — new ones added regularly."));
        EXPECT_EQ(steps[0].icon, QStringLiteral("waving_hand"));
        EXPECT_EQ(steps[5].icon, QStringLiteral("settings"));
    }
}

TEST(TeacherTutorial, FollowsTheLanguageWithEnglishFallBack)
{
    struct Case {
        const char *language;
        const char *welcome;
        const char *tips; // the home's tile title, borrowed by the fifth step
    };
    const Case cases[] = {
        {"es", "¡Bienvenido a tu portal del profesor!", "Consejos diarios"},
        {"af", "Welkom by jou onderwysersportaal!", "Daaglikse wenke"},
        {"zu", "Siyakwamukela kuphothali yakho kathisha!", "Izeluleko zosuku"},
        {"st", "Rea o amohela potaleng ya hao ya titjhere!", "Malebela a letsatsi"},
        {"fr", "Welcome to your Teacher portal!", "Daily tips"},
    };
    for (const Case &c : cases) {
        // Gold gives the six-step tour, whose step at index 4 carries the tips title.
        const widgets::TutorialSteps steps = teacherTutorialSteps(SubscriptionTier::Gold, QString::fromLatin1(c.language));
        EXPECT_EQ(steps.at(0).title, QString::fromUtf8(c.welcome)) << c.language;
        EXPECT_EQ(steps.at(4).title, QString::fromUtf8(c.tips)) << c.language;
    }
}
