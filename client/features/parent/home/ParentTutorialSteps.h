#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/widgets/tutorial/TutorialStep.h"

namespace lumivra {

// The parent tutorial: the same eight steps on every tier, English when the
// language has no record.
widgets::TutorialSteps parentTutorialSteps(SubscriptionTier tier, const QString &languageCode);

} // namespace lumivra
