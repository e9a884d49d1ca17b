#pragma once

#include "core/auth/SubscriptionTier.h"
#include "features/student/home/BadgeSection.h"

namespace lumivra {

// The badge's beliefs column: a gold "B", "REASONS" and the number of belief
// entries. A tap opens the beliefs journal, which needs platinum.
class BeliefsSection final : public BadgeSection {
    Q_OBJECT
public:
    BeliefsSection(SubscriptionTier tier, int beliefCount, const QString &caption, QWidget *parent = nullptr);

    void setBeliefCount(int count);
};

} // namespace lumivra
