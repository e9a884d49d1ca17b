/*
 * Turns each purchase request into a Purchase, has private.payment_open_checkout check and price
 * it, and asks the provider for a checkout page whose address is returned as url. The entry points
 * only read and shape the request body: kind selects the purchase type, and fields a kind does not
 * use stay unset. A provider failure is logged with its detail and answered with a fixed 502, and
 * the billing page works the same way.
 */
#include "payments/CheckoutFunctions.h"

#include "functions/account/FunctionInput.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>
#include <QUuid>

#include <cmath>
#include <optional>

namespace lumivra::payments {

using functions::FunctionContext;
using functions::FunctionError;
using functions::FunctionResult;
using functions::account::callService;
using functions::account::requiredId;
using functions::account::text;

namespace {

Q_LOGGING_CATEGORY(lcCheckout, "lumivra.payments.checkout")

struct Purchase {
    // Sent as the purchase type: own, child, family, seats or coaching.
    QString kind;
    std::optional<QString> tier;
    std::optional<QString> interval;
    // Joined by uuidArray into the uuid[] parameter; an empty list gives {}.
    QStringList childIds;
    std::optional<qint64> seats;
    std::optional<QString> package;
};

// An empty user id becomes an empty optional, so a caller without a user id is passed as no user.
std::optional<QString> present(const QString &value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

// Joins ids without quoting, so a and b give {a,b}; this suits the UUID strings that
// familyCheckout produces.
QString uuidArray(const QStringList &ids) { return QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}'); }

QCoro::Task<FunctionResult> openCheckout(FunctionContext ctx, ProviderHandle provider, Purchase purchase)
{
    std::optional<QString> user = present(ctx.userId());
    std::optional<QByteArray> seats;
    if (purchase.seats) {
        // Seats are sent as decimal text, so 30 becomes "30".
        seats = QByteArray::number(*purchase.seats);
    }
    const db::PgResult opened = co_await callService(
        ctx,
        "select checkout_id, mode, product, description, unit_amount_cents, quantity, billing_interval, "
        "customer_id, customer_email from private.payment_open_checkout($1, $2, $3, $4, $5::uuid[], $6, $7)",
        db::params(user, purchase.kind, purchase.tier, purchase.interval, uuidArray(purchase.childIds), seats,
                   purchase.package));
    // The service returns one row, and its columns are read by position in the order of the select
    // list.
    CheckoutOrder order;
    order.checkoutId = opened.text(0, 0);
    order.mode = opened.text(0, 1);
    order.product = opened.text(0, 2);
    order.description = opened.text(0, 3);
    order.unitAmountCents = opened.integer(0, 4);
    order.quantity = int(opened.integer(0, 5));
    order.interval = opened.text(0, 6);
    order.customerId = opened.text(0, 7);
    order.customerEmail = opened.text(0, 8);
    std::optional<QString> failure;
    QString url;
    try {
        url = co_await provider->createCheckout(order);
    } catch (const PaymentError &error) {
        failure = QString::fromStdString(error.what());
    }
    // The provider's text goes only to the log; the caller gets a fixed message.
    if (failure) {
        qCWarning(lcCheckout).noquote() << "checkout" << order.checkoutId << "not opened:" << *failure;
        throw FunctionError(502, QStringLiteral("The payment service is not available right now. Please try again."));
    }
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("url"), url}});
}

} // namespace

QCoro::Task<FunctionResult> ownCheckout(FunctionContext ctx, ProviderHandle provider)
{
    const QJsonObject body = ctx.object();
    Purchase purchase;
    purchase.kind = QStringLiteral("own");
    purchase.tier = text(body, QStringLiteral("tier"));
    purchase.interval = text(body, QStringLiteral("interval"));
    co_return co_await openCheckout(std::move(ctx), std::move(provider), std::move(purchase));
}

QCoro::Task<FunctionResult> childCheckout(FunctionContext ctx, ProviderHandle provider)
{
    const QJsonObject body = ctx.object();
    Purchase purchase;
    purchase.kind = QStringLiteral("child");
    purchase.childIds.append(requiredId(body, QStringLiteral("child_id")));
    purchase.tier = text(body, QStringLiteral("tier"));
    purchase.interval = text(body, QStringLiteral("interval"));
    co_return co_await openCheckout(std::move(ctx), std::move(provider), std::move(purchase));
}

QCoro::Task<FunctionResult> familyCheckout(FunctionContext ctx, ProviderHandle provider)
{
    const QJsonObject body = ctx.object();
    Purchase purchase;
    purchase.kind = QStringLiteral("family");
    const QJsonValue ids = body.value(QStringLiteral("child_ids"));
    // The only count check here is the cap of 100 entries; anything other than an array is
    // refused.
    if (!ids.isArray() || ids.toArray().size() > 100) {
        throw FunctionError(400, QStringLiteral("\"child_ids\" must be a list of account ids."));
    }
    for (const QJsonValue &id : ids.toArray()) {
        // Each entry must parse as a UUID after trimming. A non-string entry becomes empty text
        // and so a null UUID, which is refused with the same message. Accepted ids are stored
        // without braces.
        const QUuid uuid = QUuid::fromString(id.toString().trimmed());
        if (uuid.isNull()) {
            throw FunctionError(400, QStringLiteral("\"child_ids\" must be a list of account ids."));
        }
        purchase.childIds.append(uuid.toString(QUuid::WithoutBraces));
    }
    purchase.interval = text(body, QStringLiteral("interval"));
    co_return co_await openCheckout(std::move(ctx), std::move(provider), std::move(purchase));
}

QCoro::Task<FunctionResult> seatCheckout(FunctionContext ctx, ProviderHandle provider)
{
    const QJsonObject body = ctx.object();
    Purchase purchase;
    purchase.kind = QStringLiteral("seats");
    const QJsonValue seats = body.value(QStringLiteral("seats"));
    // A missing or non-numeric value reads as 0 and is refused. Otherwise the count must be a
    // whole number from 1 to 1e9, so 30 passes while 2.5 and 0 do not.
    const double count = seats.toDouble(0);
    if (!seats.isDouble() || count != std::floor(count) || count < 1 || count > 1e9) {
        throw FunctionError(400, QStringLiteral("Enter a number of seats."));
    }
    purchase.seats = qint64(count);
    purchase.interval = text(body, QStringLiteral("interval"));
    co_return co_await openCheckout(std::move(ctx), std::move(provider), std::move(purchase));
}

QCoro::Task<FunctionResult> coachingCheckout(FunctionContext ctx, ProviderHandle provider)
{
    const QJsonObject body = ctx.object();
    Purchase purchase;
    purchase.kind = QStringLiteral("coaching");
    purchase.package = text(body, QStringLiteral("package"));
    const QJsonValue child = body.value(QStringLiteral("child_id"));
    // child_id is optional here: when it is absent or null the coaching is bought with no child,
    // and any other value must be a valid id.
    if (!child.isUndefined() && !child.isNull()) {
        purchase.childIds.append(requiredId(body, QStringLiteral("child_id")));
    }
    co_return co_await openCheckout(std::move(ctx), std::move(provider), std::move(purchase));
}

QCoro::Task<FunctionResult> billingPortal(FunctionContext ctx, ProviderHandle provider)
{
    // Reads the customer id that the database returns for the caller, from the first row.
    const db::PgResult customer =
        co_await callService(ctx, "select private.payment_customer($1)", db::params(ctx.userId()));
    std::optional<QString> failure;
    QString url;
    try {
        url = co_await provider->createBillingPortal(customer.text(0, 0));
    } catch (const PaymentError &error) {
        failure = QString::fromStdString(error.what());
    }
    if (failure) {
        qCWarning(lcCheckout).noquote() << "billing page not opened:" << *failure;
        throw FunctionError(502, QStringLiteral("The payment service is not available right now. Please try again."));
    }
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("url"), url}});
}

} // namespace lumivra::payments
