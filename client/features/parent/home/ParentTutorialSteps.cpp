/*
 * Builds the parent tutorial as eight steps, each an icon name with a title and a body. Steps one,
 * three, four, five and eight use the tutorial's own texts. Steps two, six and seven reuse the
 * home screen's tile texts, so editing those tiles also changes the tour.
 */
#include "features/parent/home/ParentTutorialSteps.h"

#include "features/parent/home/content/ParentHomeContent.h"
#include "features/parent/home/content/ParentTutorialContent.h"

namespace lumivra {

widgets::TutorialSteps parentTutorialSteps(SubscriptionTier tier, const QString &languageCode)
{
    (void)tier; // a parent's tour does not change with the plan
    const ParentHomeContent &home = localized(parentHomeContent(), languageCode);
    const ParentTutorialContent &texts = localized(parentTutorialContent(), languageCode);
    // The steps appear in the tour in list order.
    return {
        {QStringLiteral("waving_hand"), texts.welcomeTitle, texts.welcomeBody},
        {QStringLiteral("family_restroom"), home.addChildren, home.addChildrenSubtitle},
        {QStringLiteral("assignment"), texts.homeworkTitle, texts.homeworkBody},
        {QStringLiteral("style"), texts.addVocabTitle, texts.addVocabBody},
        {QStringLiteral("stars"), texts.rewardTitle, texts.rewardBody},
        {QStringLiteral("forum"), home.messaging, home.childMessagesSubtitle},
        {QStringLiteral("upgrade"), home.upgradePlan, home.upgradePlanSubtitle},
        {QStringLiteral("settings"), texts.settingsTitle, texts.settingsBody},
    };
}

} // namespace lumivra
