/*
 * Builds the tutorial step lists that the student home shows for each subscription tier. The steps
 * draw on several text sources: the tutorial content table, the home screen texts and the
 * navigation labels and descriptions, all picked by language code. studentTutorialSteps chooses
 * among the free tour, the platinum tour, the lesson-unlock list for silver and gold, and an empty
 * list for bronze. lessonUnlockSteps is also public, so callers can list other lessons behind the
 * same celebration step.
 */
#include "features/student/home/StudentTutorialSteps.h"

#include "core/i18n/Localized.h"
#include "core/shell/content/StudentNavContent.h"
#include "features/student/home/content/StudentHomeScreenContent.h"
#include "features/student/home/content/StudentTutorialContent.h"
#include "features/student/lessons/LessonCatalog.h"

namespace lumivra {

namespace {

using widgets::TutorialStep;
using widgets::TutorialSteps;

// The tutorial table is keyed by std::string_view, so the code is turned into UTF-8 bytes first.
// The view is read only during the lookup, while the local QByteArray still exists.
const StudentTutorialContent &tutorialTexts(const QString &languageCode)
{
    const QByteArray code = languageCode.toUtf8();
    return studentTutorialContentFor(std::string_view(code.constData(), code.size()));
}

TutorialStep celebrationStep(const StudentTutorialContent &texts)
{
    // The celebration step pairs the unlocked title with the lessons body text, so its body tells
    // the student how to open a lesson.
    return {QStringLiteral("celebration"), QString::fromUtf8(texts.unlockedTitle), QString::fromUtf8(texts.lessonsBody)};
}

TutorialSteps freeSteps(const QString &languageCode)
{
    const StudentTutorialContent &texts = tutorialTexts(languageCode);
    const StudentHomeScreenContent &home = localized(studentHomeScreenContent(), languageCode);
    // The free tour has five steps: welcome, badge, lessons, assessments and settings. Only the
    // assessments step takes its texts from the home screen content instead of the tutorial table.
    return {
        {QStringLiteral("waving_hand"), QString::fromUtf8(texts.welcomeTitle), QString::fromUtf8(texts.welcomeBody)},
        {QStringLiteral("star"), QString::fromUtf8(texts.badgeTitle), QString::fromUtf8(texts.badgeBody)},
        {QStringLiteral("menu_book"), QString::fromUtf8(texts.lessonsTitle), QString::fromUtf8(texts.lessonsBody)},
        {QStringLiteral("checklist"), home.assessmentsTitle, home.assessmentsSubtitle},
        {QStringLiteral("settings"), QString::fromUtf8(texts.settingsTitle), QString::fromUtf8(texts.settingsBody)},
    };
}

TutorialSteps platinumSteps(const QString &languageCode)
{
    const StudentNavContent &nav = localized(studentNavContent(), languageCode);
    // The five destinations after Home, in tab order.
    const char *const icons[] = {"menu_book", "text_fields", "assignment", "refresh", "sports_esports"};
    // The platinum list starts with the celebration step and then adds one step per destination.
    TutorialSteps steps{celebrationStep(tutorialTexts(languageCode))};
    // Tab 0 is skipped, so tabs 1 to 5 map to icons 0 to 4. For example, tab 1 gets "menu_book"
    // together with nav.labels.at(1) and nav.descriptions.at(1).
    for (int tab = 1; tab < 6; ++tab) {
        steps.push_back({QString::fromLatin1(icons[tab - 1]), nav.labels.at(tab), nav.descriptions.at(tab)});
    }
    return steps;
}

} // namespace

TutorialSteps lessonUnlockSteps(const QStringList &lessonKeys, const QString &languageCode)
{
    TutorialSteps steps{celebrationStep(tutorialTexts(languageCode))};
    for (const QString &key : lessonKeys) {
        // An unknown key gets an empty title rather than the key itself.
        const QString title = findLesson(key) ? lessonTitleFor(key, languageCode) : QString();
        // The description is looked up even when findLesson fails, so an unknown key still adds a
        // step, with an empty title.
        steps.push_back({QStringLiteral("lock_open"), title, lessonDescriptionFor(key, languageCode)});
    }
    return steps;
}

TutorialSteps studentTutorialSteps(SubscriptionTier tier, const QString &languageCode)
{
    switch (tier) {
    case SubscriptionTier::Free:
        return freeSteps(languageCode);
    case SubscriptionTier::Bronze:
        // Bronze gets no tutorial steps at all.
        return {};
    case SubscriptionTier::Silver:
        return lessonUnlockSteps({QStringLiteral("reading_and_conceptualizing"), QStringLiteral("understanding_strategy")},
                                 languageCode);
    case SubscriptionTier::Gold:
        return lessonUnlockSteps({QStringLiteral("virtual_reading"), QStringLiteral("how_to_revise"),
                                  QStringLiteral("how_to_learn_anything")},
                                 languageCode);
    case SubscriptionTier::Platinum:
        return platinumSteps(languageCode);
    }
    // Reached only for a value outside the listed tiers, which then gets no steps.
    return {};
}

} // namespace lumivra
