#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QString>

class QWidget;

namespace lumivra {

// The one rule for tier-locked features: true at once when `currentTier` is at
// or above `requiredTier`. Otherwise opens the gate dialog over `context`
// (whose "Upgrade plan" pushes "/upgrade-plan") and returns false without
// waiting for it. `description` and `featureName` are already in the UI language.
bool checkTierAccess(QWidget *context, SubscriptionTier currentTier, const QString &description,
                     const QString &featureName, SubscriptionTier requiredTier);

} // namespace lumivra
