/*
 * Checks the tutorial steps built for each subscription tier: the titles and icons of each tier's
 * tour, and where the step bodies come from. The two helpers flatten a step list into its titles
 * or its icons, so a whole list can be compared in one expectation. Free gets a five-step welcome
 * tour and Bronze none. Silver, Gold and Platinum each open with the same unlock step, followed by
 * one step for each thing that tier unlocks.
 */
#include "core/shell/content/StudentNavContent.h"
#include "features/student/home/StudentTutorialSteps.h"
#include "features/student/lessons/LessonCatalog.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

QStringList titles(const widgets::TutorialSteps &steps)
{
    QStringList out;
    for (const auto &step : steps) {
        out.append(step.title);
    }
    return out;
}

QStringList icons(const widgets::TutorialSteps &steps)
{
    QStringList out;
    for (const auto &step : steps) {
        out.append(step.icon);
    }
    return out;
}

} // namespace

TEST(StudentTutorialSteps, EachTierShowsWhatItUnlocks)
{
    struct Case {
        SubscriptionTier tier;
        QStringList titles;
        QStringList icons;
    };
    // Shared first title of the Silver, Gold and Platinum tours.
    const QString unlocked = QStringLiteral("You've unlocked new features!");
    const Case cases[] = {
        {SubscriptionTier::Free,
         {QStringLiteral("Welcome to your Student portal!"), QStringLiteral("Your plan, XP & Beliefs"),
          QStringLiteral("Your lessons"), QStringLiteral("Educational assessments"), QStringLiteral("Settings")},
         {QStringLiteral("waving_hand"), QStringLiteral("star"), QStringLiteral("menu_book"),
          QStringLiteral("checklist"), QStringLiteral("settings")}},
        {SubscriptionTier::Bronze, {}, {}},
        {SubscriptionTier::Silver,
         {unlocked, QStringLiteral("Reading and Conceptualizing"), QStringLiteral("The Understanding Strategy")},
         {QStringLiteral("celebration"), QStringLiteral("lock_open"), QStringLiteral("lock_open")}},
        {SubscriptionTier::Gold,
         {unlocked, QStringLiteral("Virtual Reading"), QStringLiteral("How to Revise"),
          QStringLiteral("How to Learn Anything")},
         {QStringLiteral("celebration"), QStringLiteral("lock_open"), QStringLiteral("lock_open"),
          QStringLiteral("lock_open")}},
        {SubscriptionTier::Platinum,
         {unlocked, QStringLiteral("Beliefs Journal"), QStringLiteral("Vocab Builder"),
          QStringLiteral("Homework Diary"), QStringLiteral("Revision Master"), QStringLiteral("Vey Game")},
         {QStringLiteral("celebration"), QStringLiteral("menu_book"), QStringLiteral("text_fields"),
          QStringLiteral("assignment"), QStringLiteral("refresh"), QStringLiteral("sports_esports")}},
    };
    for (const Case &c : cases) {
        const widgets::TutorialSteps steps = studentTutorialSteps(c.tier, QStringLiteral("en"));
        // The tier's stored name is attached to a failure, so the failing case can be identified.
        EXPECT_EQ(titles(steps), c.titles) << storedName(c.tier).toStdString();
        EXPECT_EQ(icons(steps), c.icons) << storedName(c.tier).toStdString();
    }
}

TEST(StudentTutorialSteps, BodiesComeFromTheLessonsAndTheDestinations)
{
    const auto gold = studentTutorialSteps(SubscriptionTier::Gold, QStringLiteral("en"));
    ASSERT_EQ(gold.size(), 4U);
    // In the Gold tour the first step's body is the lesson-tile hint, while the third step takes
    // its body from the lesson catalogue's description.
    EXPECT_EQ(gold[0].body, QStringLiteral("Tap a lesson tile to start it. Locked ones show what tier unlocks them."));
    EXPECT_EQ(gold[2].body, lessonDescriptionFor(QStringLiteral("how_to_revise"), QStringLiteral("en")));

    // Platinum's step at index 3 takes its title and body from the student nav content at the same
    // index, so the tour and the navigation share one source per language.
    const auto platinum = studentTutorialSteps(SubscriptionTier::Platinum, QStringLiteral("zu"));
    const StudentNavContent &nav = studentNavContent().at(QStringLiteral("zu"));
    ASSERT_EQ(platinum.size(), 6U);
    EXPECT_EQ(platinum[3].title, nav.labels[3]);
    EXPECT_EQ(platinum[3].body, nav.descriptions[3]);

    // A language without its own record falls back to English; Spanish has its own.
    EXPECT_EQ(studentTutorialSteps(SubscriptionTier::Free, QStringLiteral("fr"))[0].title,
              QStringLiteral("Welcome to your Student portal!"));
    const auto spanish = studentTutorialSteps(SubscriptionTier::Silver, QStringLiteral("es"));
    EXPECT_EQ(spanish[1].title, QStringLiteral("Leer y conceptualizar"));
    EXPECT_NE(spanish[0].title, QStringLiteral("You've unlocked new features!"));

    // An unknown lesson key still gives the opening step plus one step, two in all, and that
    // step's title is empty rather than the key.
    const auto unknown = lessonUnlockSteps({QStringLiteral("mystery")}, QStringLiteral("en"));
    ASSERT_EQ(unknown.size(), 2U);
    EXPECT_EQ(unknown[1].title, QString()) << "an unknown lesson has no title, not its key";
}
