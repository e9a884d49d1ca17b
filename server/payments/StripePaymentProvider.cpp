/*
 * Talks to the payment service's REST API over QNetworkAccessManager. checkoutForm() builds the
 * bracketed form fields of a Checkout Session, post() sends a form and requires a 200 answer with
 * a "url", and send() performs the raw request and reduces the reply to an Answer without
 * throwing. refusal() turns a failed Answer into a PaymentError. cancelSubscription() issues a
 * DELETE and treats an already-missing subscription as success.
 */
#include "payments/StripePaymentProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <qcoro/qcoronetworkreply.h>

namespace lumivra::payments {

namespace {

// The transfer is aborted when no data moves for 20 seconds.
constexpr int kTransferTimeoutMs = 20000;

// Joins percent-encoded key=value pairs with '&', so brackets in keys are encoded too, e.g.
// {"line_items[0][quantity]", "2"} gives "line_items%5B0%5D%5Bquantity%5D=2". An empty list gives
// an empty body.
QByteArray formBody(const QList<QPair<QString, QString>> &form)
{
    QByteArray body;
    for (const auto &[key, value] : form) {
        if (!body.isEmpty()) {
            body += '&';
        }
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The service's own message when it gave one; the text is for the log.
PaymentError refusal(const QString &path, const QJsonObject &body, int status, const QString &transportError)
{
    // Reads the API's {"error": {"message": ...}} shape. When there is none (a non-JSON body, or
    // no response and status 0), the Qt transport error text is used instead.
    const QString message = body.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
    const QString reason = message.isEmpty() ? transportError : message;
    return PaymentError(QStringLiteral("%1 answered %2: %3").arg(path).arg(status).arg(reason).toStdString());
}

} // namespace

QString StripePaymentProvider::returnUrl() const { return m_settings.publicUrl() + QStringLiteral("/payments/return"); }

StripePaymentProvider::StripePaymentProvider(StripeSettings settings)
    : m_settings(std::move(settings)), m_network(new QNetworkAccessManager)
{
}

// deleteLater leaves the deletion to the event loop of the manager's thread instead of deleting it
// inside this destructor.
StripePaymentProvider::~StripePaymentProvider() { m_network->deleteLater(); }

QList<QPair<QString, QString>> StripePaymentProvider::checkoutForm(const CheckoutOrder &order) const
{
    // The order becomes a single line item at index 0 with inline price data, always in usd.
    const QString item = QStringLiteral("line_items[0]");
    const QString price = item + QStringLiteral("[price_data]");
    QList<QPair<QString, QString>> form{
        {QStringLiteral("mode"), order.mode},
        {QStringLiteral("success_url"), returnUrl() + QStringLiteral("?result=paid")},
        {QStringLiteral("cancel_url"), returnUrl() + QStringLiteral("?result=cancelled")},
        {QStringLiteral("client_reference_id"), order.checkoutId},
        {QStringLiteral("metadata[checkout_id]"), order.checkoutId},
        {price + QStringLiteral("[currency]"), QStringLiteral("usd")},
        {price + QStringLiteral("[unit_amount]"), QString::number(order.unitAmountCents)},
        {price + QStringLiteral("[product_data][name]"), order.product},
        {price + QStringLiteral("[product_data][description]"), order.description},
        {item + QStringLiteral("[quantity]"), QString::number(order.quantity)},
    };
    // Only subscription mode sends a recurring interval. One-off payments put the checkout id on
    // the payment intent instead, and when no customer exists they ask for one to be created.
    if (order.mode == QLatin1String("subscription")) {
        form.append({price + QStringLiteral("[recurring][interval]"), order.interval});
        // Invoices and subscription events carry the checkout through this.
        form.append({QStringLiteral("subscription_data[metadata][checkout_id]"), order.checkoutId});
    } else {
        form.append({QStringLiteral("payment_intent_data[metadata][checkout_id]"), order.checkoutId});
        if (order.customerId.isEmpty()) {
            form.append({QStringLiteral("customer_creation"), QStringLiteral("always")});
        }
    }
    // An existing customer id takes precedence over the e-mail; with neither, no customer field is
    // sent.
    if (!order.customerId.isEmpty()) {
        form.append({QStringLiteral("customer"), order.customerId});
    } else if (!order.customerEmail.isEmpty()) {
        form.append({QStringLiteral("customer_email"), order.customerEmail});
    }
    return form;
}

QCoro::Task<QString> StripePaymentProvider::createCheckout(CheckoutOrder order)
{
    // The idempotency key is "checkout-" followed by the checkout id, so repeating a call for the
    // same checkout reuses the key.
    co_return co_await post(QStringLiteral("/v1/checkout/sessions"), checkoutForm(order),
                            "checkout-" + order.checkoutId.toUtf8());
}

QCoro::Task<QString> StripePaymentProvider::createBillingPortal(QString customerId)
{
    QList<QPair<QString, QString>> form;
    form.append({QStringLiteral("customer"), customerId});
    form.append({QStringLiteral("return_url"), returnUrl() + QStringLiteral("?result=billing")});
    // With an empty key send() sets no Idempotency-Key header, so each call opens a new portal
    // session.
    const QByteArray noKey;
    co_return co_await post(QStringLiteral("/v1/billing_portal/sessions"), std::move(form), noKey);
}

QCoro::Task<StripePaymentProvider::Answer> StripePaymentProvider::send(QByteArray verb, QString path, QByteArray form,
                                                                      QByteArray idempotencyKey)
{
    // `path` is appended to apiUrl as is, so apiUrl carries no trailing slash.
    QNetworkRequest request(QUrl(m_settings.apiUrl + path));
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setRawHeader("Authorization", "Bearer " + m_settings.secretKey);
    // Requests without a body (the DELETE) get no content type.
    if (!form.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    }
    if (!idempotencyKey.isEmpty()) {
        request.setRawHeader("Idempotency-Key", idempotencyKey);
    }
    QNetworkReply *reply = m_network->sendCustomRequest(request, verb, form);
    co_await reply;
    Answer answer;
    // Status stays 0 when no HTTP answer arrived; a body that is not a JSON object leaves `body`
    // empty.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = QJsonDocument::fromJson(reply->readAll()).object();
    if (reply->error() != QNetworkReply::NoError) {
        answer.transportError = reply->errorString();
    }
    reply->deleteLater();
    co_return answer;
}

QCoro::Task<QString> StripePaymentProvider::post(QString path, QList<QPair<QString, QString>> form,
                                                 QByteArray idempotencyKey)
{
    const Answer answer = co_await send("POST", path, formBody(form), std::move(idempotencyKey));
    const QString url = answer.body.value(QStringLiteral("url")).toString();
    // A 200 without a "url" is refused as well; its reason then comes from the transport error,
    // which may be empty.
    if (answer.status == 200 && !url.isEmpty()) {
        co_return url;
    }
    throw refusal(path, answer.body, answer.status, answer.transportError);
}

QCoro::Task<void> StripePaymentProvider::cancelSubscription(QString providerSubscriptionId)
{
    if (providerSubscriptionId.isEmpty()) {
        // An empty id would turn the path into "/v1/subscriptions/", so it is refused before any
        // request.
        throw PaymentError("a subscription without an id cannot be cancelled");
    }
    const QString path =
        QStringLiteral("/v1/subscriptions/") + QString::fromLatin1(QUrl::toPercentEncoding(providerSubscriptionId));
    const QByteArray noForm;
    const QByteArray noKey;
    const Answer answer = co_await send("DELETE", path, noForm, noKey);
    const QString code = answer.body.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toString();
    // A 404 with code "resource_missing" counts as success, so cancelling an already-deleted
    // subscription does not throw.
    if (answer.status == 200 || (answer.status == 404 && code == QLatin1String("resource_missing"))) {
        co_return;
    }
    throw refusal(path, answer.body, answer.status, answer.transportError);
}

} // namespace lumivra::payments
