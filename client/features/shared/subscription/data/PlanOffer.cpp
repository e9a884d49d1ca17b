/*
 * Maps each portal role to the tiers the upgrade plan screen shows it.
 */
#include "features/shared/subscription/data/PlanOffer.h"

namespace lumivra {

PlanOffer planOfferFor(PortalRole role)
{
    switch (role) {
    case PortalRole::Student:
        return {.free = true,
                .paid = {SubscriptionTier::Bronze, SubscriptionTier::Silver, SubscriptionTier::Gold,
                         SubscriptionTier::Platinum}};
    case PortalRole::Teacher:
    case PortalRole::Agent:
        return {.free = true, .paid = {SubscriptionTier::Platinum}};
    // Any other role gets the default offer: no free card and an empty paid list. `TierPlanList`
    // then shows nothing.
    default:
        return {};
    }
}

} // namespace lumivra
