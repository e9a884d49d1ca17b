#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra::db {
class PgPool;
}

namespace lumivra::payments {

struct WebhookReply {
    int status = 200;
    QString message; // what it did, or why it refused
};

// Receives the payment service's events: checks the signature, then applies
// the event in one database transaction (private.payment_apply_event). A
// refused delivery is logged without its payload; a failed one is rolled back
// whole and answered 500 so that the payment service delivers it again.
class PaymentWebhook final {
public:
    PaymentWebhook(db::PgPool &pool, QByteArray secret) : m_pool(pool), m_secret(std::move(secret)) {}

    QCoro::Task<WebhookReply> receive(QByteArray body, QByteArray signature, qint64 nowSeconds) const;

    [[nodiscard]] const QByteArray &secret() const { return m_secret; }

private:
    db::PgPool &m_pool;
    QByteArray m_secret;
};

} // namespace lumivra::payments
