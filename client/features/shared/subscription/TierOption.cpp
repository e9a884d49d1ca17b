/*
 * Holds the fixed list of paid student tiers and formats a tier's price for an interval as a
 * whole-dollar label.
 */
#include "features/shared/subscription/TierOption.h"

#include <cmath>

namespace lumivra {

const QList<TierOption> &studentTierOptions()
{
    static const QList<TierOption> options{
        {QStringLiteral("bronze"), SubscriptionTier::Bronze, 1, 10},
        {QStringLiteral("silver"), SubscriptionTier::Silver, 3, 30},
        {QStringLiteral("gold"), SubscriptionTier::Gold, 6, 60},
        {QStringLiteral("platinum"), SubscriptionTier::Platinum, 13, 130},
    };
    return options;
}

QString tierPriceLabel(const TierOption &option, const QString &interval)
{
    return tierPriceLabel(option, interval, interval);
}

QString tierPriceLabel(const TierOption &option, const QString &interval, const QString &intervalWord)
{
    // Only exactly "year" picks the yearly price. The price is rounded to whole dollars, so 9.6
    // with the word "month" gives "$10 / month".
    const double price = interval == QLatin1String("year") ? option.yearlyPrice : option.monthlyPrice;
    return QStringLiteral("$%1 / %2").arg(QString::number(std::round(price), 'f', 0), intervalWord);
}

} // namespace lumivra
