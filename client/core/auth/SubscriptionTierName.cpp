/*
 * Gives each subscription tier its capitalized English name for display, independent of the
 * interface language.
 */
#include "core/auth/SubscriptionTierName.h"

namespace lumivra {

QString tierDisplayName(SubscriptionTier tier)
{
    switch (tier) {
    case SubscriptionTier::Free:
        return QStringLiteral("Free");
    case SubscriptionTier::Bronze:
        return QStringLiteral("Bronze");
    case SubscriptionTier::Silver:
        return QStringLiteral("Silver");
    case SubscriptionTier::Gold:
        return QStringLiteral("Gold");
    case SubscriptionTier::Platinum:
        return QStringLiteral("Platinum");
    }
    // Reached only for a value outside the enum, which is shown as the lowest tier.
    return QStringLiteral("Free");
}

} // namespace lumivra
