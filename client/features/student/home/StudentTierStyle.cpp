/*
 * Maps each subscription tier to the start and end colours of the plan mark's gradient on the
 * student's badge. Free and any value outside the listed tiers fall through to the grey pair.
 */
#include "features/student/home/StudentTierStyle.h"

#include "core/theme/ThemeColors.h"

namespace lumivra {

std::pair<QColor, QColor> studentTierGradient(SubscriptionTier tier)
{
    // Free only breaks out of the switch, so it shares the grey return below with any unlisted
    // enumerator value.
    switch (tier) {
    case SubscriptionTier::Free:
        break;
    case SubscriptionTier::Bronze:
        return {QColor(theme_colors::tierBronze), QColor(theme_colors::tierBronzeDark)};
    case SubscriptionTier::Silver:
        return {QColor(theme_colors::tierSilverBadge), QColor(theme_colors::tierSilverBadgeDark)};
    case SubscriptionTier::Gold:
        return {QColor(theme_colors::tierGoldBadge), QColor(theme_colors::tierGold)};
    case SubscriptionTier::Platinum:
        return {QColor(theme_colors::tierPlatinumBadge), QColor(theme_colors::tierPlatinumBadgeBlue)};
    }
    return {QColor(theme_colors::grey600), QColor(theme_colors::grey800)}; // grey 600 to grey 800
}

} // namespace lumivra
