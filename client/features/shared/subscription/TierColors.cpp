/*
 * Maps each tier to its theme colours, with Free and any unlisted value falling through to the
 * free palette. Also derives a button text colour from that mapping.
 */
#include "features/shared/subscription/TierColors.h"

#include "core/theme/ThemeColors.h"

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
        // The order matches TierColors: base, gradient start, gradient end, text.
        return {QColor(theme_colors::tierBronze), QColor(theme_colors::tierBronzeLight), QColor(theme_colors::tierBronzeDark), kWhite};
    case SubscriptionTier::Silver:
        return {QColor(theme_colors::tierSilver), QColor(theme_colors::tierSilverLight), QColor(theme_colors::tierSilverDark), kNearBlack};
    case SubscriptionTier::Gold:
        return {QColor(theme_colors::tierGold), QColor(theme_colors::tierGoldLight), QColor(theme_colors::tierGoldDark), kNearBlack};
    case SubscriptionTier::Platinum:
        return {QColor(theme_colors::tierPlatinum), QColor(theme_colors::tierPlatinumLight), QColor(theme_colors::tierPlatinumDark), kWhite};
    }
    return {QColor(theme_colors::tierFree), QColor(theme_colors::tierFreeLight), QColor(theme_colors::tierFreeDark), kWhite};
}

QColor tierButtonInk(SubscriptionTier tier)
{
    const TierColors colors = tierColors(tier);
    // White text means a dark card, so the button takes the darker gradient end. For example,
    // Bronze gives tierBronzeDark and Silver gives its near-black text.
    return colors.text == kWhite ? colors.gradientEnd : colors.text;
}

} // namespace lumivra
