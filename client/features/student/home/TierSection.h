#pragma once

#include "core/auth/SubscriptionTier.h"
#include "features/student/home/BadgeSection.h"

namespace lumivra {

// The badge's plan column: a star in the tier's colours, "PLAN" and the
// tier's name. A tap opens the plans.
class TierSection final : public BadgeSection {
    Q_OBJECT
public:
    TierSection(SubscriptionTier tier, const QString &caption, QWidget *parent = nullptr);
};

} // namespace lumivra
