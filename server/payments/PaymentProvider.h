#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <stdexcept>

namespace lumivra::payments {

// One purchase as the service priced it (see private.payment_open_checkout).
struct CheckoutOrder {
    QString checkoutId;       // ours; travels in the payment service's metadata
    QString mode;             // "subscription" or "payment"
    QString product;
    QString description;      // what and for whom
    qint64 unitAmountCents = 0;
    int quantity = 1;
    QString interval;         // "month" or "year"; empty for one-off payments
    QString customerId;       // the payer's payment-service customer, when known
    QString customerEmail;
};

// The payment service could not be reached or refused the request. The text
// is for the log; callers answer the user with a fixed message.
class PaymentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the pages a buyer pays and manages plans on. What the buyer did
// comes back later as signed events (PaymentWebhook). Implementations:
// SandboxPaymentProvider (default) and StripePaymentProvider.
class PaymentProvider {
public:
    virtual ~PaymentProvider() = default;
    // The address of a checkout page for `order`; throws PaymentError.
    virtual QCoro::Task<QString> createCheckout(CheckoutOrder order) = 0;
    // The address of the billing page of `customerId`; throws PaymentError.
    virtual QCoro::Task<QString> createBillingPortal(QString customerId) = 0;
    // Ends the subscription now: nothing more is charged for it. One the
    // service no longer has counts as ended. Throws PaymentError.
    virtual QCoro::Task<void> cancelSubscription(QString providerSubscriptionId) = 0;
    // The secret the provider's events are signed with.
    [[nodiscard]] virtual QByteArray webhookSecret() const = 0;
};

} // namespace lumivra::payments
