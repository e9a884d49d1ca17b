/*
 * Sends each subscription action as a JSON body to its own server function and returns the page
 * URL from the answer.
 */
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include "features/shared/subscription/data/CheckoutCall.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lumivra {

QCoro::Task<QUrl> SubscriptionRepository::startCheckout(QString tier, QString interval) const
{
    QJsonObject body;
    body.insert(QStringLiteral("tier"), tier);
    body.insert(QStringLiteral("interval"), interval);
    co_return co_await requestPaymentPage(QStringLiteral("stripe-checkout"), body,
                                          QStringLiteral("Could not start checkout."));
}

QCoro::Task<QUrl> SubscriptionRepository::openBillingPortal() const
{
    // The billing portal call sends an empty JSON object. The server is left to decide whose
    // billing to open.
    const QJsonObject body;
    co_return co_await requestPaymentPage(QStringLiteral("stripe-portal"), body,
                                          QStringLiteral("Could not open billing portal."));
}

QCoro::Task<QUrl> SubscriptionRepository::startChildCheckout(QString childId, QString tier, QString interval) const
{
    QJsonObject body;
    body.insert(QStringLiteral("child_id"), childId);
    body.insert(QStringLiteral("tier"), tier);
    body.insert(QStringLiteral("interval"), interval);
    // The fallback is empty, so a failure without "error" text carries an empty message. The
    // screen replaces it with its own translated text.
    co_return co_await requestPaymentPage(QStringLiteral("stripe-child-checkout"), body, QString());
}

QCoro::Task<QUrl> SubscriptionRepository::startFamilyCheckout(QStringList childIds, QString interval) const
{
    QJsonObject body;
    // The children's ids go out as a JSON array of strings. An empty list sends an empty array.
    body.insert(QStringLiteral("child_ids"), QJsonArray::fromStringList(childIds));
    body.insert(QStringLiteral("interval"), interval);
    co_return co_await requestPaymentPage(QStringLiteral("stripe-family-checkout"), body, QString());
}

// There is a single instance, created on the first call. The class holds no state, so sharing it
// between screens carries nothing over.
const SubscriptionRepository &subscriptionRepositoryProvider()
{
    static const SubscriptionRepository repository;
    return repository;
}

} // namespace lumivra
