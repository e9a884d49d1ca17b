#pragma once

#include "db/PgConnection.h"
#include "payments/PaymentProvider.h"
#include "payments/PaymentWebhook.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace lumivra::db {
class PgPool;
}

namespace lumivra::payments {

// The local stand-in for the payment service (the default). Its checkout and
// billing pages are served by this server under /payments/sandbox/; what the
// buyer does there becomes events signed with the sandbox's secret that go
// through PaymentWebhook exactly as the payment service's would. Its state
// lives in the database (private.sandbox_*), so any instance serves any page.
class SandboxPaymentProvider final : public PaymentProvider {
public:
    // `publicUrl` gives this server's public address (known once it listens);
    // `secret` signs the events.
    SandboxPaymentProvider(db::PgPool &pool, std::function<QString()> publicUrl, QByteArray secret);

    QCoro::Task<QString> createCheckout(CheckoutOrder order) override;
    QCoro::Task<QString> createBillingPortal(QString customerId) override;
    QCoro::Task<void> cancelSubscription(QString providerSubscriptionId) override;
    [[nodiscard]] QByteArray webhookSecret() const override { return m_webhook.secret(); }

    // Runs one statement of the sandbox in a transaction of its own (service
    // role); throws db::DbError, having rolled back.
    QCoro::Task<db::PgResult> query(QByteArray sql, db::PgParams params) const;

    // Runs `sql` (returning one jsonb event per row) in its own transaction and
    // delivers the events; false when one was not taken (it is sent again later).
    QCoro::Task<bool> emitEvents(QByteArray sql, db::PgParams params) const;
    // The sandbox's clock at `now`: renewals and ends of cancelled plans, and
    // events not taken before. Returns the number of events delivered.
    QCoro::Task<int> advanceClock(QDateTime now) const;

private:
    QCoro::Task<bool> deliver(const QByteArray &event) const;

    db::PgPool &m_pool;
    std::function<QString()> m_publicUrl;
    PaymentWebhook m_webhook;
};

// The sandbox's signing secret, derived from the service's own secret so that
// every instance over one database agrees on it.
QByteArray sandboxWebhookSecret(const QByteArray &serviceSecret);

} // namespace lumivra::payments
