#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QColor>

namespace lumivra {

// The colours that present a tier: the base (card shadow at 35 %, the "Choose"
// button's text), the card's top-left to bottom-right gradient and its text.
struct TierColors {
    QColor base;
    QColor gradientStart;
    QColor gradientEnd;
    QColor text;
};

TierColors tierColors(SubscriptionTier tier);

} // namespace lumivra
