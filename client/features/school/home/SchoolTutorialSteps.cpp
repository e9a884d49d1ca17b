/*
 * Assembles the five school tutorial steps. Most texts come from the tutorial's own content, while
 * steps three and four use the home screen's tile texts.
 */
#include "features/school/home/SchoolTutorialSteps.h"

#include "features/school/home/content/SchoolHomeContent.h"
#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra {

widgets::TutorialSteps schoolTutorialSteps(SubscriptionTier tier, const QString &languageCode)
{
    (void)tier;
    const SchoolTutorialContent &own = schoolTutorialContentFor(languageCode.toStdString());
    const SchoolHomeContent &home = localized(schoolHomeContent(), languageCode);
    const auto text = [](const char *value) { return QString::fromUtf8(value); };
    // Each entry is icon, title and body. The fourth step uses the newsletters title with the
    // messaging text as its body.
    return {
        {QStringLiteral("waving_hand"), text(own.welcomeTitle), text(own.welcomeBody)},
        {QStringLiteral("groups"), text(own.membersTitle), text(own.membersBody)},
        {QStringLiteral("handshake"), home.agency, home.agencySubtitle},
        {QStringLiteral("campaign"), home.newsletters, home.messaging},
        {QStringLiteral("settings"), text(own.settingsTitle), text(own.settingsBody)},
    };
}

} // namespace lumivra
