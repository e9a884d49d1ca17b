/*
 * Checks a payment event's signature, extracts its id, type, creation time and data object, and
 * applies it in one transaction through private.payment_apply_event. A bad signature, or a body
 * that is not an event, gets 400. A database failure gets 500 so that the sender delivers the
 * event again. Otherwise the outcome text from the database is returned with 200.
 */
#include "payments/PaymentWebhook.h"

#include "db/DbError.h"
#include "db/PgTransaction.h"
#include "payments/WebhookSignature.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>

#include <optional>

namespace lumivra::payments {

namespace {

Q_LOGGING_CATEGORY(lcWebhook, "lumivra.payments.webhook")

constexpr int kStatementTimeoutMs = 15000;

// Maps each failed check to the text that is sent back and logged; Valid gives an empty string and
// is never passed here by receive.
QString refusal(SignatureCheck check)
{
    switch (check) {
    case SignatureCheck::Malformed:
        return QStringLiteral("Missing or malformed signature");
    case SignatureCheck::Mismatch:
        return QStringLiteral("Signature does not match");
    case SignatureCheck::Stale:
        return QStringLiteral("Signature timestamp outside the tolerance");
    case SignatureCheck::Valid:
        break;
    }
    return {};
}

} // namespace

QCoro::Task<WebhookReply> PaymentWebhook::receive(QByteArray body, QByteArray signature, qint64 nowSeconds) const
{
    const SignatureCheck check = checkSignature(signature, body, m_secret, nowSeconds);
    if (check != SignatureCheck::Valid) {
        // Never the payload: it may carry names and e-mail addresses.
        qCWarning(lcWebhook).noquote() << "refused a delivery:" << refusal(check) << "(" << body.size() << "bytes)";
        co_return WebhookReply{400, refusal(check)};
    }
    // JSON that cannot be parsed gives an empty object, so it falls into the not-an-event branch
    // below.
    const QJsonObject event = QJsonDocument::fromJson(body).object();
    const QString id = event.value(QStringLiteral("id")).toString();
    const QString type = event.value(QStringLiteral("type")).toString();
    const QJsonObject object = event.value(QStringLiteral("data")).toObject().value(QStringLiteral("object")).toObject();
    if (id.isEmpty() || object.isEmpty()) {
        qCWarning(lcWebhook).noquote() << "refused a signed delivery that is not an event";
        co_return WebhookReply{400, QStringLiteral("Not an event")};
    }
    // An event without a created field is stamped with the time it was received.
    const qint64 created = event.value(QStringLiteral("created")).toInteger(nowSeconds);
    const QString createdAt = QDateTime::fromSecsSinceEpoch(created, Qt::UTC).toString(Qt::ISODate);
    const QByteArray objectJson = QJsonDocument(object).toJson(QJsonDocument::Compact);

    // The statement runs as service_role with a 15 second statement limit.
    db::TransactionOptions options;
    options.role = QStringLiteral("service_role");
    options.statementTimeoutMs = kStatementTimeoutMs;
    std::optional<db::DbError> failure;
    QString outcome;
    try {
        auto tx = co_await db::PgTransaction::begin(m_pool, std::move(options));
        try {
            const db::PgResult applied = co_await tx.exec(
                "select private.payment_apply_event($1, $2, $3::timestamptz, $4::jsonb)",
                db::params(id, type, createdAt, objectJson));
            outcome = applied.text(0, 0);
        } catch (const db::DbError &error) {
            failure = error;
        }
        // The transaction is rolled back after a failed statement and committed otherwise; errors
        // from begin, commit or rollback are caught by the outer handler.
        if (failure) {
            co_await tx.rollback();
        } else {
            co_await tx.commit();
        }
    } catch (const db::DbError &error) {
        failure = error;
    }
    if (failure) {
        // Only the SQL state is logged, never the payload.
        qCWarning(lcWebhook).noquote() << "event" << id << "of type" << type << "not applied:" << failure->sqlState;
        co_return WebhookReply{500, QStringLiteral("Event not applied; deliver it again")};
    }
    co_return WebhookReply{200, outcome};
}

} // namespace lumivra::payments
