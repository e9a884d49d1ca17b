/*
 * Picks the localized feature lines for a role's tiers and re-keys them from tier names to
 * SubscriptionTier values.
 */
#include "features/shared/subscription/TierFeatures.h"

#include "core/i18n/Localized.h"
#include "features/shared/subscription/content/TierFeaturesContent.h"

namespace lumivra {

std::map<SubscriptionTier, QStringList> tierFeaturesForRole(PortalRole role, const QString &languageCode)
{
    const TierFeaturesContent &content = localized(tierFeaturesContent(), languageCode);
    const TierFeatureLines *lines = nullptr;
    switch (role) {
    case PortalRole::Student:
        lines = &content.student;
        break;
    case PortalRole::Teacher:
        lines = &content.teacher;
        break;
    case PortalRole::Agent:
        lines = &content.agent;
        break;
    case PortalRole::Parent:
    case PortalRole::School:
    case PortalRole::Admin:
        // These roles get an empty map, so their cards list no features.
        return {};
    }
    std::map<SubscriptionTier, QStringList> features;
    for (const auto &[tierName, tierLines] : *lines) {
        // Tier names are converted with subscriptionTierFromDb. If two names map to the same tier,
        // emplace keeps the first.
        features.emplace(subscriptionTierFromDb(tierName), tierLines);
    }
    return features;
}

} // namespace lumivra
