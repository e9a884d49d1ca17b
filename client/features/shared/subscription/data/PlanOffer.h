#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/SubscriptionTier.h"

#include <QList>

namespace lumivra {

// What the upgrade plan screen offers a role: students every tier, teachers
// and agents free and platinum, everyone else nothing to buy there.
struct PlanOffer {
    bool free = false;
    QList<SubscriptionTier> paid; // in rising order
};

PlanOffer planOfferFor(PortalRole role);

} // namespace lumivra
