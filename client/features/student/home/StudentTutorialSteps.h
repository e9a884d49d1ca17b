#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/widgets/tutorial/TutorialStep.h"

#include <QStringList>

namespace lumivra {

// The student's tutorial for a tier: the welcome tour on free, nothing on
// bronze, the newly unlocked lessons on silver and gold, and the other
// student destinations on platinum.
widgets::TutorialSteps studentTutorialSteps(SubscriptionTier tier, const QString &languageCode);

// A celebration step, then one step per lesson (its title and description).
widgets::TutorialSteps lessonUnlockSteps(const QStringList &lessonKeys, const QString &languageCode);

} // namespace lumivra
