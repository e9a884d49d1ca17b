/*
 * Lists the five subscription tiers, maps each to its lower-case stored name and to its numeric
 * position, and parses stored names back, treating any unknown text as free.
 */
#include "core/auth/SubscriptionTier.h"

namespace lumivra {

const QList<SubscriptionTier> &allSubscriptionTiers()
{
    static const QList<SubscriptionTier> tiers{SubscriptionTier::Free, SubscriptionTier::Bronze,
                                               SubscriptionTier::Silver, SubscriptionTier::Gold,
                                               SubscriptionTier::Platinum};
    return tiers;
}

QString storedName(SubscriptionTier tier)
{
    switch (tier) {
    case SubscriptionTier::Free:
        return QStringLiteral("free");
    case SubscriptionTier::Bronze:
        return QStringLiteral("bronze");
    case SubscriptionTier::Silver:
        return QStringLiteral("silver");
    case SubscriptionTier::Gold:
        return QStringLiteral("gold");
    case SubscriptionTier::Platinum:
        return QStringLiteral("platinum");
    }
    return {};
}

// The enum values are fixed from 0 to 4, so Gold gives 3 and "at least Silver" is tierPosition(t)
// >= 2.
int tierPosition(SubscriptionTier tier) { return static_cast<int>(tier); }

SubscriptionTier subscriptionTierFromDb(const QString &text)
{
    for (const SubscriptionTier tier : allSubscriptionTiers()) {
        if (storedName(tier) == text) {
            return tier;
        }
    }
    // Unlike portalRoleFromDb, an unknown or empty name gives Free instead of throwing.
    return SubscriptionTier::Free;
}

} // namespace lumivra
