#pragma once

#include "core/auth/SubscriptionTier.h"
#include "core/auth/SubscriptionTierName.h"

#include <QList>
#include <QString>

namespace lumivra {

// One purchasable tier: `key` is sent to checkout; prices are whole US dollars.
struct TierOption {
    QString key;
    SubscriptionTier tier;
    double monthlyPrice;
    double yearlyPrice;
};

// Bronze, silver, gold and platinum, in that order (free is not sold). Every
// role's paid tiers are priced from this list.
const QList<TierOption> &studentTierOptions();

// "$" + the price for `interval` ("month" or "year") without decimals + " / " + interval.
QString tierPriceLabel(const TierOption &option, const QString &interval);
// The same with the interval written as `intervalWord` (the screen's language).
QString tierPriceLabel(const TierOption &option, const QString &interval, const QString &intervalWord);


} // namespace lumivra
