/*
 * Chooses the teacher tutorial steps by subscription tier. Each step's title and body come from
 * the tutorial and home text records for the given language.
 */
#include "features/teacher/home/TeacherTutorialSteps.h"

#include "features/teacher/home/content/TeacherHomeContent.h"
#include "features/teacher/home/content/TeacherTutorialContent.h"

namespace lumivra {

widgets::TutorialSteps teacherTutorialSteps(SubscriptionTier tier, const QString &languageCode)
{
    // The home record is read too, because the messaging and daily-tips texts are shared with the
    // home tiles.
    const TeacherHomeContent &home = localized(teacherHomeContent(), languageCode);
    const TeacherTutorialContent &texts = localized(teacherTutorialContent(), languageCode);
    // Platinum gets only the messaging announcement, and both of its steps reuse the messaging
    // description as their body. Every other tier gets the six-step tour.
    if (tier == SubscriptionTier::Platinum) {
        return {
            {QStringLiteral("celebration"), texts.platinumTitle, home.messagingDescription},
            {QStringLiteral("forum"), home.messaging, home.messagingDescription},
        };
    }
    return {
        {QStringLiteral("waving_hand"), texts.welcomeTitle, texts.welcomeBody},
        {QStringLiteral("school"), texts.classTitle, texts.classBody},
        {QStringLiteral("assignment"), texts.homeworkTitle, texts.homeworkBody},
        {QStringLiteral("stars"), texts.rewardTitle, texts.rewardBody},
        {QStringLiteral("lightbulb"), home.dailyTips, texts.tipsBody},
        {QStringLiteral("settings"), texts.settingsTitle, texts.settingsBody},
    };
}

} // namespace lumivra
