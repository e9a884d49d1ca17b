#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/widgets/tutorial/TutorialStep.h"

namespace lumivra {

// The teacher tutorial for a tier: on Platinum only the two messaging steps,
// otherwise the six-step tour of the portal. English when the language has no record.
widgets::TutorialSteps teacherTutorialSteps(SubscriptionTier tier, const QString &languageCode);

} // namespace lumivra
