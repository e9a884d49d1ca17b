#pragma once

#include <QList>
#include <QString>

namespace lumivra {

// Subscription tiers in rising order; compare them by position.
enum class SubscriptionTier { Free = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4 };

const QList<SubscriptionTier> &allSubscriptionTiers();
QString storedName(SubscriptionTier tier);
// 0 (free) to 4 (platinum).
int tierPosition(SubscriptionTier tier);
// The tier whose stored name equals `text`; free for any other text.
SubscriptionTier subscriptionTierFromDb(const QString &text);

} // namespace lumivra
