#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/widgets/tutorial/TutorialStep.h"

namespace lumivra {

// The school portal's tutorial: the same five steps on every tier.
widgets::TutorialSteps schoolTutorialSteps(SubscriptionTier tier, const QString &languageCode);

} // namespace lumivra
