#include "features/student/home/StudentTierStyle.h"

namespace lumivra {

std::pair<QColor, QColor> studentTierGradient(SubscriptionTier tier)
{
    switch (tier) {
    case SubscriptionTier::Free:
        break;
    case SubscriptionTier::Bronze:
        return {QColor(0xFFCD7F32), QColor(0xFF8B4513)};
    case SubscriptionTier::Silver:
        return {QColor(0xFFBDC3C7), QColor(0xFF7F8C8D)};
    case SubscriptionTier::Gold:
        return {QColor(0xFFF1C40F), QColor(0xFFD4AC0D)};
    case SubscriptionTier::Platinum:
        return {QColor(0xFFE5E4E2), QColor(0xFF3498DB)};
    }
    return {QColor(0xFF757575), QColor(0xFF424242)}; // grey 600 to grey 800
}

} // namespace lumivra
