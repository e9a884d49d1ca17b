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

constexpr int kTransferTimeoutMs = 20000;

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

} // namespace

QString StripePaymentProvider::returnUrl() const { return m_settings.publicUrl() + QStringLiteral("/payments/return"); }

StripePaymentProvider::StripePaymentProvider(StripeSettings settings)
    : m_settings(std::move(settings)), m_network(new QNetworkAccessManager)
{
}

StripePaymentProvider::~StripePaymentProvider() { m_network->deleteLater(); }

QList<QPair<QString, QString>> StripePaymentProvider::checkoutForm(const CheckoutOrder &order) const
{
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
    if (!order.customerId.isEmpty()) {
        form.append({QStringLiteral("customer"), order.customerId});
    } else if (!order.customerEmail.isEmpty()) {
        form.append({QStringLiteral("customer_email"), order.customerEmail});
    }
    return form;
}

QCoro::Task<QString> StripePaymentProvider::createCheckout(CheckoutOrder order)
{
    co_return co_await post(QStringLiteral("/v1/checkout/sessions"), checkoutForm(order),
                            "checkout-" + order.checkoutId.toUtf8());
}

QCoro::Task<QString> StripePaymentProvider::createBillingPortal(QString customerId)
{
    QList<QPair<QString, QString>> form;
    form.append({QStringLiteral("customer"), customerId});
    form.append({QStringLiteral("return_url"), returnUrl() + QStringLiteral("?result=billing")});
    const QByteArray noKey;
    co_return co_await post(QStringLiteral("/v1/billing_portal/sessions"), std::move(form), noKey);
}

QCoro::Task<QString> StripePaymentProvider::post(QString path, QList<QPair<QString, QString>> form,
                                                 QByteArray idempotencyKey)
{
    QNetworkRequest request(QUrl(m_settings.apiUrl + path));
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Authorization", "Bearer " + m_settings.secretKey);
    if (!idempotencyKey.isEmpty()) {
        request.setRawHeader("Idempotency-Key", idempotencyKey);
    }
    QNetworkReply *reply = m_network->post(request, formBody(form));
    co_await reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    const QString transportError = reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
    reply->deleteLater();
    const QString url = answer.value(QStringLiteral("url")).toString();
    if (status == 200 && !url.isEmpty()) {
        co_return url;
    }
    const QString message = answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
    throw PaymentError(QStringLiteral("%1 answered %2: %3")
                           .arg(path)
                           .arg(status)
                           .arg(message.isEmpty() ? transportError : message)
                           .toStdString());
}

} // namespace lumivra::payments
