/*
 * Checks what TierCard builds from its options, read back through child labels by object name, and
 * the colour set tierColors gives each tier.
 */
#include "features/shared/subscription/TierCard.h"
#include "features/shared/subscription/TierColors.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {
// Texts of the card's labels with this object name, in findChildren order.
QStringList texts(const TierCard &card, const QString &name)
{
    QStringList found;
    for (const QLabel *label : card.findChildren<QLabel *>(name)) {
        found.append(label->text());
    }
    return found;
}
} // namespace

TEST(TierCard, ShowsNameFeaturesAndThePriceBesideTheTitleWithoutAnAction)
{
    // The card is not current and has no action widget, so the current-plan text is not shown and
    // the price sits beside the title.
    TierCard card({SubscriptionTier::Gold, {"Virtual Reading", "How to Revise"}, false, QStringLiteral("$6 / month"),
                   nullptr, QStringLiteral("Current plan")});
    EXPECT_EQ(texts(card, "TierCardTitle"), QStringList{"Gold"});
    EXPECT_EQ(texts(card, "TierCardFeature"), (QStringList{"Virtual Reading", "How to Revise"}));
    EXPECT_EQ(texts(card, "TierCardPrice"), QStringList{"$6 / month"});
    EXPECT_TRUE(texts(card, "TierCardCurrent").isEmpty());
}

TEST(TierCard, CurrentPlanAndActionRow)
{
    auto *choose = new QPushButton(QStringLiteral("Choose"));
    TierCard card({SubscriptionTier::Platinum, {}, true, QStringLiteral("$13 / month"), choose,
                   QStringLiteral("Your current plan")});
    // The card takes the action button as its child, so the button is deleted along with the card.
    EXPECT_EQ(choose->parent(), &card);
    EXPECT_EQ(texts(card, "TierCardCurrent"), QStringList{"Your current plan"});
    EXPECT_EQ(texts(card, "TierCardPrice"), QStringList{"$13 / month"}); // once, in the action row
    EXPECT_TRUE(texts(card, "TierCardFeature").isEmpty());
    // An empty feature list gives no feature labels.
    EXPECT_TRUE(card.isCurrent());
}

TEST(TierColors, BaseGradientAndTextPerTier)
{
    struct Case {
        SubscriptionTier tier;
        QRgb base, start, end;
        bool darkText;
    };
    const Case cases[] = {
        {SubscriptionTier::Free, 0xFF3B82F6, 0xFF60A5FA, 0xFF1D4ED8, false},
        {SubscriptionTier::Bronze, 0xFFCD7F32, 0xFFE0A264, 0xFF8B4513, false},
        {SubscriptionTier::Silver, 0xFFA6ACAF, 0xFFE8EAED, 0xFF8A9199, true},
        {SubscriptionTier::Gold, 0xFFD4AC0D, 0xFFFFE066, 0xFFBF8A0B, true},
        {SubscriptionTier::Platinum, 0xFF8E44AD, 0xFFC084FC, 0xFF6B21A8, false},
    };
    for (const Case &c : cases) {
        const TierColors colors = tierColors(c.tier);
        EXPECT_EQ(colors.base, QColor(c.base));
        EXPECT_EQ(colors.gradientStart, QColor(c.start));
        EXPECT_EQ(colors.gradientEnd, QColor(c.end));
        // Dark text is black at alpha 222, and light text is plain white.
        EXPECT_EQ(colors.text, c.darkText ? QColor(0, 0, 0, 222) : QColor(Qt::white));
    }
}
