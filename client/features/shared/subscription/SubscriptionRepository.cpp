/*
 * Each plan operation packs its arguments into a JSON body and hands it to checkoutAddress with a
 * backend function name and a fallback text. The repository keeps no state, so one shared const
 * instance serves all callers.
 */
#include "features/shared/subscription/SubscriptionRepository.h"

#include "features/shared/subscription/CheckoutCall.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace lumivra {

namespace {
const QString kCheckoutFailed = QStringLiteral("Could not start checkout.");
}

QCoro::Task<QUrl> SubscriptionRepository::startCheckout(QString tier, QString interval) const
{
    QJsonObject body{{QStringLiteral("tier"), tier}, {QStringLiteral("interval"), interval}};
    // The fallback text is used only when the server's answer carries no "error" text.
    co_return co_await checkoutAddress(QStringLiteral("stripe-checkout"), std::move(body), kCheckoutFailed);
}

QCoro::Task<QUrl> SubscriptionRepository::openBillingPortal() const
{
    QJsonObject body;
    co_return co_await checkoutAddress(QStringLiteral("stripe-portal"), std::move(body),
                                       QStringLiteral("Could not open billing portal."));
}

QCoro::Task<QUrl> SubscriptionRepository::startChildCheckout(QString childId, QString tier, QString interval,
                                                            QString fallback) const
{
    QJsonObject body{{QStringLiteral("child_id"), childId},
                     {QStringLiteral("tier"), tier},
                     {QStringLiteral("interval"), interval}};
    co_return co_await checkoutAddress(QStringLiteral("stripe-child-checkout"), std::move(body), std::move(fallback));
}

QCoro::Task<QUrl> SubscriptionRepository::startFamilyCheckout(QStringList childIds, QString interval,
                                                             QString fallback) const
{
    // fromStringList keeps the list's order. The family call sends no tier field.
    QJsonObject body{{QStringLiteral("child_ids"), QJsonArray::fromStringList(childIds)},
                     {QStringLiteral("interval"), interval}};
    co_return co_await checkoutAddress(QStringLiteral("stripe-family-checkout"), std::move(body), std::move(fallback));
}

const SubscriptionRepository &subscriptionRepositoryProvider()
{
    // Built on first use; a function-local static is initialised once, even across threads.
    static const SubscriptionRepository repository;
    return repository;
}

std::optional<double> familyPlanPrice(int children, const QString &interval)
{
    // As listed (Platinum less 10, 13, 16 and 19 %), not computed.
    static const double monthly[] = {23.40, 33.93, 43.68, 52.65};
    static const double yearly[] = {234.00, 339.30, 436.80, 526.50};
    if (children < 2 || children > 5) {
        return std::nullopt;
    }
    // Example: 3 children with "year" reads yearly[1], which is 339.30. Any interval other than
    // exactly "year" reads the monthly table, so 3 children monthly gives 33.93.
    return interval == QLatin1String("year") ? yearly[children - 2] : monthly[children - 2];
}

} // namespace lumivra
