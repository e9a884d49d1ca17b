#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QLabel>

namespace lumivra::widgets {

// A pill with the tier's English name: gold on a pale gold wash for platinum,
// dark blue on a pale brand wash for every other tier.
class TierChip final : public QLabel {
    Q_OBJECT
public:
    explicit TierChip(SubscriptionTier tier, QWidget *parent = nullptr);

    // Over a holiday scene the wash would vanish: the pill becomes solid white.
    void setOnBackdrop(bool onBackdrop);

    struct Colors {
        QColor text;
        QColor background;
    };
    static Colors colorsFor(SubscriptionTier tier);

private:
    SubscriptionTier m_tier;
};

} // namespace lumivra::widgets
