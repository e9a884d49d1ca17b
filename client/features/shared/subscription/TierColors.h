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

// The text of a white button on a tier's card: the card's own dark shade, or
// its near-black text where the tier is a light one (silver, gold).
QColor tierButtonInk(SubscriptionTier tier);

} // namespace lumivra
