#include "features/shared/subscription/TierColors.h"

namespace lumivra {

namespace {
const QColor kWhite(Qt::white);
const QColor kNearBlack(0, 0, 0, 222); // 87 % black
} // namespace

TierColors tierColors(SubscriptionTier tier)
{
    switch (tier) {
    case SubscriptionTier::Free:
        break;
    case SubscriptionTier::Bronze:
        return {QColor(0xFFCD7F32), QColor(0xFFE0A264), QColor(0xFF8B4513), kWhite};
    case SubscriptionTier::Silver:
        return {QColor(0xFFA6ACAF), QColor(0xFFE8EAED), QColor(0xFF8A9199), kNearBlack};
    case SubscriptionTier::Gold:
        return {QColor(0xFFD4AC0D), QColor(0xFFFFE066), QColor(0xFFBF8A0B), kNearBlack};
    case SubscriptionTier::Platinum:
        return {QColor(0xFF8E44AD), QColor(0xFFC084FC), QColor(0xFF6B21A8), kWhite};
    }
    return {QColor(0xFF3B82F6), QColor(0xFF60A5FA), QColor(0xFF1D4ED8), kWhite};
}

} // namespace lumivra
