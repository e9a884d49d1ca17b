#pragma once

#include "payments/PaymentProvider.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace lumivra::payments {

struct StripeSettings {
    QString apiUrl;          // "https://api.stripe.com" (a local fake in tests)
    QByteArray secretKey;    // never logged
    QByteArray webhookSecret;
    std::function<QString()> publicUrl; // this server's address; buyers come back to its /payments/return
};

// The payment service's REST API: Checkout Sessions (subscription mode with
// inline price data per plan and interval, or a one-off payment for
// coaching) and Billing Portal sessions. Requests are form-encoded with the
// secret key as bearer token; an idempotency key per checkout keeps a retried
// request from opening a second session.
class StripePaymentProvider final : public PaymentProvider {
public:
    explicit StripePaymentProvider(StripeSettings settings);
    ~StripePaymentProvider() override;

    QCoro::Task<QString> createCheckout(CheckoutOrder order) override;
    QCoro::Task<QString> createBillingPortal(QString customerId) override;
    // DELETE /v1/subscriptions/{id}; a "resource_missing" 404 means it is gone already.
    QCoro::Task<void> cancelSubscription(QString providerSubscriptionId) override;
    [[nodiscard]] QByteArray webhookSecret() const override { return m_settings.webhookSecret; }

    // The form fields of a Checkout Session for `order` (exposed for tests).
    [[nodiscard]] QList<QPair<QString, QString>> checkoutForm(const CheckoutOrder &order) const;

private:
    [[nodiscard]] QString returnUrl() const;
    struct Answer {
        int status = 0;
        QJsonObject body;
        QString transportError;
    };
    // One request to the API and its JSON answer; never throws.
    QCoro::Task<Answer> send(QByteArray verb, QString path, QByteArray form, QByteArray idempotencyKey);
    // POSTs a form; returns the "url" of the answer; throws PaymentError.
    QCoro::Task<QString> post(QString path, QList<QPair<QString, QString>> form, QByteArray idempotencyKey);

    StripeSettings m_settings;
    QNetworkAccessManager *m_network = nullptr;
};

} // namespace lumivra::payments
