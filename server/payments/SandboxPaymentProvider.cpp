/*
 * Implements the sandbox provider with all of its state in the database's private.sandbox_*
 * functions. Every statement runs through serviceQuery as its own service-role transaction.
 * Statements that produce events return one jsonb event per row; deliver() compacts each event,
 * signs it with the sandbox secret and passes it to PaymentWebhook::receive the way an outside
 * delivery would arrive. Accepted events are marked with sandbox_delivered. Refused ones stay
 * unmarked, and advanceClock's retry pass picks them up.
 */
#include "payments/SandboxPaymentProvider.h"

#include "db/DbError.h"
#include "db/Transaction.h"
#include "payments/WebhookSignature.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

#include <optional>
#include <vector>

namespace lumivra::payments {

namespace {

QCoro::Task<db::PgResult> serviceQuery(db::PgPool &pool, QByteArray sql, db::PgParams params)
{
    // Each call commits or rolls back on its own. The statement that emits events has therefore
    // committed before any of them is delivered, and a refused delivery does not undo it.
    co_return co_await db::Transaction::run(pool, db::TransactionSettings::service(), std::move(sql), std::move(params));
}

} // namespace

QByteArray sandboxWebhookSecret(const QByteArray &serviceSecret)
{
    // HMAC-SHA256 of a fixed label keyed by the service secret, hex-encoded after a fixed prefix;
    // the same service secret always yields the same webhook secret.
    return "whsec_sandbox_"
           + QMessageAuthenticationCode::hash("payments-sandbox-webhook", serviceSecret, QCryptographicHash::Sha256)
                 .toHex();
}

QCoro::Task<db::PgResult> SandboxPaymentProvider::query(QByteArray sql, db::PgParams params) const
{
    co_return co_await serviceQuery(m_pool, std::move(sql), std::move(params));
}

SandboxPaymentProvider::SandboxPaymentProvider(db::PgPool &pool, std::function<QString()> publicUrl,
                                               QByteArray secret)
    : m_pool(pool), m_publicUrl(std::move(publicUrl)), m_webhook(pool, std::move(secret))
{
}

QCoro::Task<QString> SandboxPaymentProvider::createCheckout(CheckoutOrder order)
{
    std::optional<QString> interval;
    // An empty interval is passed as an empty optional rather than an empty string, so one-off
    // orders carry no interval.
    if (!order.interval.isEmpty()) {
        interval = order.interval;
    }
    const db::PgResult opened = co_await serviceQuery(
        m_pool, "select private.sandbox_open_session($1, $2, $3, $4, $5, $6, $7, $8, $9)",
        db::params(order.checkoutId, order.mode, order.product, order.description, order.unitAmountCents,
                   order.quantity, interval, order.customerId, order.customerEmail));
    // Row 0, column 0 is the new session id; the path must match kCheckoutPrefix in
    // SandboxPages.cpp. The public URL is read at each call.
    co_return m_publicUrl() + QStringLiteral("/payments/sandbox/checkout/") + opened.text(0, 0);
}

QCoro::Task<QString> SandboxPaymentProvider::createBillingPortal(QString customerId)
{
    const db::PgResult opened =
        co_await serviceQuery(m_pool, "select private.sandbox_open_portal($1)", db::params(customerId));
    co_return m_publicUrl() + QStringLiteral("/payments/sandbox/billing/") + opened.text(0, 0);
}

QCoro::Task<void> SandboxPaymentProvider::cancelSubscription(QString providerSubscriptionId)
{
    const QString at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    std::optional<QString> failure;
    try {
        // An event not taken now goes out again with the clock.
        co_await emitEvents("select private.sandbox_end_subscription($1, $2::timestamptz)",
                            db::params(providerSubscriptionId, at));
    } catch (const db::DbError &error) {
        // Only DbError is converted, into the same PaymentError type the Stripe provider throws. A
        // refused event is not an error here: emitEvents returns false and the event is retried
        // later.
        failure = error.message;
    }
    if (failure) {
        throw PaymentError(
            QStringLiteral("the sandbox did not cancel %1: %2").arg(providerSubscriptionId, *failure).toStdString());
    }
}

QCoro::Task<bool> SandboxPaymentProvider::deliver(const QByteArray &event) const
{
    // Compact as the payment service sends it; signed at delivery time.
    const QByteArray body = QJsonDocument::fromJson(event).toJson(QJsonDocument::Compact);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The same `now` goes into the signature and into receive(), so the webhook's timestamp check
    // sees no delay.
    const WebhookReply reply = co_await m_webhook.receive(body, signatureHeader(body, m_webhook.secret(), now), now);
    if (reply.status != 200) {
        co_return false;
    }
    // The event is marked only after a 200, using the "id" field of its JSON. A DbError from
    // marking propagates to the caller.
    const QString id = QJsonDocument::fromJson(body).object().value(QStringLiteral("id")).toString();
    co_await serviceQuery(m_pool, "select private.sandbox_delivered($1)", db::params(id));
    co_return true;
}

QCoro::Task<bool> SandboxPaymentProvider::emitEvents(QByteArray sql, db::PgParams params) const
{
    const db::PgResult events = co_await serviceQuery(m_pool, std::move(sql), std::move(params));
    bool all = true;
    // Events are delivered one at a time in row order, and a refusal does not stop the rest. No
    // rows returns true.
    for (int row = 0; row < events.rows(); ++row) {
        const bool taken = co_await deliver(events.raw(row, 0));
        all = all && taken;
    }
    co_return all;
}

QCoro::Task<int> SandboxPaymentProvider::advanceClock(QDateTime now) const
{
    int delivered = 0;
    const QString at = now.toUTC().toString(Qt::ISODateWithMs);
    // Events that have come due at `now` are fetched first, then the ones still undelivered. The
    // result counts only the deliveries the webhook accepted, across both lists.
    const db::PgResult due =
        co_await serviceQuery(m_pool, "select private.sandbox_due_events($1::timestamptz)", db::params(at));
    const db::PgResult retries = co_await serviceQuery(m_pool, "select private.sandbox_undelivered()", {});
    for (const db::PgResult *events : {&due, &retries}) {
        for (int row = 0; row < events->rows(); ++row) {
            const bool taken = co_await deliver(events->raw(row, 0));
            delivered += taken ? 1 : 0;
        }
    }
    co_return delivered;
}

} // namespace lumivra::payments
