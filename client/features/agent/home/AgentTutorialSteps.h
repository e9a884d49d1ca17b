#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/widgets/tutorial/TutorialStep.h"

namespace lumivra {

// The agent portal's tutorial: three steps about the unlocked features for a
// Platinum agent, six getting-started steps for any other tier.
widgets::TutorialSteps agentTutorialSteps(SubscriptionTier tier, const QString &languageCode);

} // namespace lumivra
