/*
 * Builds the small label that shows a subscription tier's display name as a coloured pill.
 * `colorsFor` picks the text and wash colours from the tier alone. `setOnBackdrop` turns those
 * colours into a style sheet and can swap the wash for solid white. The constructor calls
 * `setOnBackdrop(false)` so the pill is styled from the start.
 */
#include "core/widgets/portal/TierChip.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/auth/SubscriptionTierName.h"

namespace lumivra::widgets {

TierChip::Colors TierChip::colorsFor(SubscriptionTier tier)
{
    // Platinum is the only tier with its own colours; every other tier shares the brand wash
    // below.
    if (tier == SubscriptionTier::Platinum) {
        QColor wash(theme_colors::platinumSand);
        wash.setAlphaF(0.30);
        return {QColor(theme_colors::platinumText), wash};
    }
    QColor wash(kBrandColor);
    wash.setAlphaF(0.10);
    return {QColor(theme_colors::appBarText), wash};
}

// The tier is kept in `m_tier` so `setOnBackdrop` can rebuild the colours on every later call.
TierChip::TierChip(SubscriptionTier tier, QWidget *parent) : QLabel(tierDisplayName(tier), parent), m_tier(tier)
{
    setObjectName(QStringLiteral("TierChip"));
    QFont chipFont = font();
    chipFont.setPointSize(12);
    chipFont.setBold(true);
    setFont(chipFont);
    setAlignment(Qt::AlignCenter);
    setOnBackdrop(false);
}

void TierChip::setOnBackdrop(bool onBackdrop)
{
    // Only the background changes on a backdrop; the text keeps its tier colour.
    const Colors colors = colorsFor(m_tier);
    const QColor background = onBackdrop ? QColor(Qt::white) : colors.background;
    // The selector names the object, so the rule styles this chip and not child labels. Colours
    // are written as HexArgb so the wash keeps its alpha. The first `arg` fills %1 and %2, and the
    // second fills %3.
    setStyleSheet(QStringLiteral("QLabel#TierChip { color: %1; background: %2; border-radius: %3; "
                                 "padding: 4px 12px; }")
                      .arg(colors.text.name(QColor::HexArgb), background.name(QColor::HexArgb))
                      .arg(cssPx(theme_radius::card)));
}

} // namespace lumivra::widgets
