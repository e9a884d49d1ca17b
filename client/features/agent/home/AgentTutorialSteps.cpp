/*
 * Builds the agent tutorial's steps for a tier and language, mixing tutorial-only texts with the
 * home tiles' titles and subtitles so that both read the same.
 */
#include "features/agent/home/AgentTutorialSteps.h"

#include "features/agent/home/content/AgentHomeContent.h"
#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra {

widgets::TutorialSteps agentTutorialSteps(SubscriptionTier tier, const QString &languageCode)
{
    // The tutorial lookup takes a std::string_view, so the QString code is first converted to a
    // std::string.
    const AgentTutorialContent &own = agentTutorialContentFor(languageCode.toStdString());
    const AgentHomeContent &home = localized(agentHomeContent(), languageCode);
    // The tutorial's own texts are raw UTF-8 C strings, while the home texts are already QStrings.
    const auto text = [](const char *value) { return QString::fromUtf8(value); };
    // The Platinum list uses leaderboardDescription as the body of both its first and second
    // steps.
    if (tier == SubscriptionTier::Platinum) {
        return {
            {QStringLiteral("celebration"), text(own.platinumTitle), home.leaderboardDescription},
            {QStringLiteral("leaderboard"), home.leaderboard, home.leaderboardDescription},
            {QStringLiteral("edit"), text(own.customizeCodeTitle), text(own.customizeCodeBody)},
        };
    }
    return {
        {QStringLiteral("waving_hand"), text(own.welcomeTitle), text(own.welcomeBody)},
        {QStringLiteral("manage_accounts"), text(own.manageAccountTitle), text(own.manageAccountBody)},
        {QStringLiteral("receipt"), home.ledger, home.ledgerSubtitle},
        {QStringLiteral("folder"), home.extraResources, text(own.extraResourcesBody)},
        {QStringLiteral("visibility"), home.demoPortals, home.demoPortalsSubtitle},
        {QStringLiteral("settings"), text(own.settingsTitle), text(own.settingsBody)},
    };
}

} // namespace lumivra
