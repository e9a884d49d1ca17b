#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Plans: each operation answers the address of a payment page to open in the
// browser; the outcome reaches the profile through the backend.
class SubscriptionRepository {
public:
    // "stripe-checkout": the signed-in user's own plan.
    QCoro::Task<QUrl> startCheckout(QString tier, QString interval) const;
    // "stripe-portal": the billing page of the signed-in user.
    QCoro::Task<QUrl> openBillingPortal() const;
    // "stripe-child-checkout": a linked child's plan; `fallback` is the screen's own text.
    QCoro::Task<QUrl> startChildCheckout(QString childId, QString tier, QString interval, QString fallback) const;
    // "stripe-family-checkout": Platinum for 2 to 5 children, in the order they were ticked.
    QCoro::Task<QUrl> startFamilyCheckout(QStringList childIds, QString interval, QString fallback) const;
};

const SubscriptionRepository &subscriptionRepositoryProvider();

// The Family Plan's bundle price in US dollars for `children` (2 to 5) and
// `interval`; nothing for other counts.
std::optional<double> familyPlanPrice(int children, const QString &interval);

} // namespace lumivra
