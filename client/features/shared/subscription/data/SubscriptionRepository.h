#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace lumivra {

inline constexpr QLatin1StringView kMonthInterval{"month"};
inline constexpr QLatin1StringView kYearInterval{"year"};

// Plans bought for oneself or for linked children (stateless). Each call
// returns the page to open in the browser; the server prices everything and
// refuses what the caller may not buy with a readable "error".
class SubscriptionRepository final {
public:
    // Failures without an "error" text read "Could not start checkout." /
    // "Could not open billing portal.".
    QCoro::Task<QUrl> startCheckout(QString tier, QString interval) const;
    QCoro::Task<QUrl> openBillingPortal() const;
    // Failures without an "error" text carry an empty message: the screens show
    // their translated fall-back.
    QCoro::Task<QUrl> startChildCheckout(QString childId, QString tier, QString interval) const;
    QCoro::Task<QUrl> startFamilyCheckout(QStringList childIds, QString interval) const;
};

const SubscriptionRepository &subscriptionRepositoryProvider();

} // namespace lumivra
