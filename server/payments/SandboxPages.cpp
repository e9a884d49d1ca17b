/*
 * Serves the sandbox's checkout and billing pages and the form posts made from them. Each route
 * splits the path after its prefix into an id and an optional action and answers 404 for any other
 * shape. It then hands off to a coroutine that runs one sandbox statement through
 * SandboxPaymentProvider and renders the rows with page() or message(). A db::DbError is caught
 * into an optional and only turned into a page after the try block, by failurePage(). Each page
 * goes through page(), so each carries the same no-store, no-framing and content-security headers.
 */
#include "payments/SandboxPages.h"

#include "db/DbError.h"
#include "payments/SandboxPaymentProvider.h"

#include <QDateTime>
#include <QLocale>
#include <QUrlQuery>
#include <QUuid>

#include <optional>
#include <utility>

namespace lumivra::payments {

namespace {

// target() strips these by length, so each must equal the prefix its route is registered under;
// the trailing slash makes the id start right after it.
constexpr QLatin1StringView kCheckoutPrefix{"/payments/sandbox/checkout/"};
constexpr QLatin1StringView kBillingPrefix{"/payments/sandbox/billing/"};

QString escaped(const QString &text) { return text.toHtmlEscaped(); }

// Title and badge are filled in here, but `content` is inserted as given, so callers escape any
// data they put in it. The multi-argument arg() substitutes in one pass, so a "%2" inside an
// escaped title is not replaced again.
http::HttpResponse page(int status, const QString &title, const QString &content, bool sandbox = true)
{
    const QString html = QStringLiteral(
        "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title><style>"
        "body{font-family:system-ui,sans-serif;background:#eef4fa;color:#0c4a6e;margin:0;padding:40px 16px}"
        "main{max-width:460px;margin:0 auto;background:#fff;border-radius:16px;padding:28px;"
        "box-shadow:0 8px 24px rgba(2,132,199,.15)}"
        ".badge{display:inline-block;background:#fef3c7;color:#92400e;border-radius:999px;padding:2px 10px;"
        "font-size:12px;font-weight:600}h1{font-size:22px;margin:12px 0}.muted{color:#64748b}"
        ".price{font-size:30px;font-weight:700;margin:16px 0 4px}.row{display:flex;gap:12px;margin-top:24px}"
        "button{flex:1;font-size:16px;padding:12px;border-radius:10px;border:0;cursor:pointer}"
        ".pay{background:#0284c7;color:#fff}.cancel{background:#e2e8f0;color:#0f172a}"
        ".plan{border-top:1px solid #e2e8f0;padding:14px 0}input{width:100%;box-sizing:border-box;font-size:16px;"
        "padding:10px;border:1px solid #cbd5e1;border-radius:8px;margin-top:6px}"
        "</style></head><body><main>%2%3</main></body></html>")
                             .arg(escaped(title),
                                  sandbox ? QStringLiteral("<span class=\"badge\">Sandbox: no real money moves</span>")
                                          : QString(),
                                  content);
    http::HttpResponse response = http::HttpResponse::text(status, html.toUtf8(), "text/html; charset=utf-8");
    // The policy allows only inline styles and forms that post back to this origin: no scripts,
    // images or external loads. DENY keeps the page out of frames, and no-store keeps a paid or
    // cancelled checkout from being shown again from cache.
    response.withHeader("Cache-Control", "no-store")
        .withHeader("X-Frame-Options", "DENY")
        .withHeader("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'");
    return response;
}

// Both title and text are escaped, so database error messages can be passed in as they are.
http::HttpResponse message(int status, const QString &title, const QString &text, bool sandbox = true)
{
    return page(status, title, QStringLiteral("<h1>%1</h1><p class=\"muted\">%2</p>").arg(escaped(title), escaped(text)),
                sandbox);
}

// Maps PostgreSQL SQLSTATE codes to HTTP status: P0002 (no_data_found) gives 404, 23505
// (unique_violation) gives 409, 22023 (invalid_parameter_value) gives 400. Any other code gives
// 500, and for that case the database message is replaced with a generic one.
http::HttpResponse failurePage(const db::DbError &error)
{
    const QString &state = error.sqlState;
    const int status = state == QLatin1String("P0002")   ? 404
                       : state == QLatin1String("23505") ? 409
                       : state == QLatin1String("22023") ? 400
                                                         : 500;
    const QString text = status == 500 ? QStringLiteral("Something went wrong. Please try again.") : error.message;
    return message(status, QStringLiteral("Sandbox checkout"), text);
}

// The C locale keeps the decimal point and group separators out whatever the server's locale is,
// e.g. 1999 gives "$19.99" and 150000 gives "$1500.00".
QString money(qint64 cents) { return QStringLiteral("$%1").arg(QLocale::c().toString(cents / 100.0, 'f', 2)); }

// Form posts encode spaces as '+', which QUrlQuery does not turn back into spaces, so they are
// replaced first; a literal plus arrives as %2B and survives. A missing field gives an empty
// string.
QString formValue(const QByteArray &body, const QString &key)
{
    QByteArray plain = body;
    plain.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(plain)).queryItemValue(key, QUrl::FullyDecoded);
}

// "<id>" or "<id>/<action>" after `prefix`.
std::pair<QString, QString> target(const QString &path, QLatin1StringView prefix)
{
    // Relies on the router having matched the prefix. For example, ".../checkout/abc/pay" gives
    // ("abc", "pay"), ".../checkout/abc" gives ("abc", ""), and ".../checkout/abc/pay/x" gives
    // ("abc", "pay/x"), which no handler accepts.
    const QString rest = path.mid(prefix.size());
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    return slash < 0 ? std::pair{rest, QString()} : std::pair{rest.left(slash), rest.mid(slash + 1)};
}

http::HttpResponse redirect(const QString &location)
{
    // 303 makes the browser follow with a GET, so reloading the result does not post the form
    // again.
    http::HttpResponse response = http::HttpResponse::empty(303);
    response.withHeader("Location", location.toUtf8()).withHeader("Cache-Control", "no-store");
    return response;
}

QCoro::Task<http::HttpResponse> checkoutPage(std::shared_ptr<SandboxPaymentProvider> sandbox, QString session)
{
    std::optional<db::DbError> failure;
    db::PgResult found;
    try {
        // private.sandbox_session yields the session as row 0; the columns are read below by index
        // in this select order (0 product to 6 status).
        found = co_await sandbox->query("select product, description, unit_amount_cents, quantity, billing_interval, "
                                      "customer_email, status from private.sandbox_session($1)",
                                      db::params(session));
    } catch (const db::DbError &error) {
        failure = error;
    }
    if (failure) {
        co_return failurePage(*failure);
    }
    // "complete" and "expired" end the checkout with a fixed message; any other status renders the
    // payment form.
    const QString status = found.text(0, 6);
    if (status == QLatin1String("complete")) {
        co_return message(200, QStringLiteral("Payment received"),
                          QStringLiteral("This checkout is complete. You can close this page and return to Lumivra."));
    }
    if (status == QLatin1String("expired")) {
        co_return message(200, QStringLiteral("Checkout cancelled"),
                          QStringLiteral("Nothing was bought. You can close this page and return to Lumivra."));
    }
    const qint64 unit = found.integer(0, 2);
    const qint64 quantity = found.integer(0, 3);
    const QString interval = found.text(0, 4);
    // An empty interval marks a one-off payment. Example: unit 1500, quantity 3, interval "month"
    // shows "$45.00 / month", then "3 × $15.00", then "Renews every month until cancelled".
    const QString per = interval.isEmpty() ? QString() : QStringLiteral(" / ") + interval;
    QString price = QStringLiteral("<div class=\"price\">%1%2</div>").arg(money(unit * quantity), escaped(per));
    if (quantity > 1) {
        price += QStringLiteral("<div class=\"muted\">%1 × %2</div>").arg(quantity).arg(money(unit));
    }
    price += QStringLiteral("<div class=\"muted\">%1</div>")
                 .arg(interval.isEmpty() ? QStringLiteral("One payment")
                                         : QStringLiteral("Renews every %1 until cancelled").arg(escaped(interval)));
    // A null e-mail column puts a required input inside the form so that it is posted with "pay";
    // otherwise the known address is only shown.
    const QString email = found.isNull(0, 5)
                              ? QStringLiteral("<p><label>E-mail for the receipt<input type=\"email\" name=\"email\" "
                                               "required autocomplete=\"email\"></label></p>")
                              : QStringLiteral("<p class=\"muted\">Receipt to %1</p>").arg(escaped(found.text(0, 5)));
    // The session comes from the request path, so it is escaped where it lands in the form
    // actions. Cancel posts to "/cancel" through formaction, and formnovalidate lets it post
    // without the required e-mail.
    const QString base = QString(kCheckoutPrefix) + session;
    co_return page(200, QStringLiteral("Checkout"),
                   QStringLiteral("<h1>%1</h1><p>%2</p>%3<form method=\"post\" action=\"%4/pay\">%5"
                                  "<div class=\"row\"><button class=\"pay\" type=\"submit\">Pay</button>"
                                  "<button class=\"cancel\" type=\"submit\" formaction=\"%4/cancel\" formnovalidate>"
                                  "Cancel</button></div></form>")
                       .arg(escaped(found.text(0, 0)), escaped(found.text(0, 1)), price, escaped(base), email));
}

QCoro::Task<http::HttpResponse> checkoutAction(std::shared_ptr<SandboxPaymentProvider> sandbox, QString session,
                                               QString action, QByteArray body)
{
    std::optional<db::DbError> failure;
    bool delivered = false;
    try {
        if (action == QLatin1String("pay")) {
            // The pay time is taken here in UTC with milliseconds and handed to the statement as a
            // timestamptz.
            const QString at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
            // The e-mail field is empty when the page did not ask for it. `delivered` is false
            // when any resulting event was refused by the webhook, which only changes the wording
            // below.
            delivered = co_await sandbox->emitEvents("select private.sandbox_pay($1, $2, $3::timestamptz)",
                                                     db::params(session, formValue(body, QStringLiteral("email")), at));
        } else {
            // The router lets only "cancel" reach this branch; abandoning emits no events.
            co_await sandbox->query("select private.sandbox_abandon($1)", db::params(session));
        }
    } catch (const db::DbError &error) {
        failure = error;
    }
    if (failure) {
        co_return failurePage(*failure);
    }
    if (action != QLatin1String("pay")) {
        co_return message(200, QStringLiteral("Checkout cancelled"),
                          QStringLiteral("Nothing was bought. You can close this page and return to Lumivra."));
    }
    co_return message(200, QStringLiteral("Payment received"),
                      delivered ? QStringLiteral("Thank you! You can close this page and return to Lumivra.")
                                : QStringLiteral("Thank you! It may take a minute before Lumivra shows it."));
}

QCoro::Task<http::HttpResponse> billingPage(std::shared_ptr<SandboxPaymentProvider> sandbox, QString portal)
{
    std::optional<db::DbError> failure;
    db::PgResult plans;
    try {
        // The portal id has been checked as a UUID before the ::uuid cast. Columns are read by
        // index in this select order, and the period end arrives already formatted in UTC as
        // YYYY-MM-DD.
        plans = co_await sandbox->query("select subscription_id, product, description, amount_cents, billing_interval, "
                                      "to_char(current_period_end at time zone 'utc', 'YYYY-MM-DD'), cancel_at_period_end "
                                      "from private.sandbox_portal($1::uuid)",
                                      db::params(portal));
    } catch (const db::DbError &error) {
        failure = error;
    }
    if (failure) {
        co_return failurePage(*failure);
    }
    QString content = QStringLiteral("<h1>Billing</h1>");
    // No rows gives a notice instead of an empty list; the loop then adds nothing.
    if (plans.rows() == 0) {
        content += QStringLiteral("<p class=\"muted\">You have no plans running.</p>");
    }
    for (int row = 0; row < plans.rows(); ++row) {
        const QString ends = plans.text(row, 5);
        const bool cancelled = plans.boolean(row, 6);
        QString plan = QStringLiteral("<div class=\"plan\"><strong>%1</strong><div class=\"muted\">%2</div>"
                                      "<div>%3 / %4</div>")
                           .arg(escaped(plans.text(row, 1)), escaped(plans.text(row, 2)),
                                money(plans.integer(row, 3)), escaped(plans.text(row, 4)));
        // Plans already set to end at period end show the end date with no form. Others get a form
        // whose hidden field carries the subscription id, which cancelPlan reads back with
        // formValue.
        if (cancelled) {
            plan += QStringLiteral("<div class=\"muted\">Cancelled: ends on %1</div>").arg(ends);
        } else {
            plan += QStringLiteral("<div class=\"muted\">Renews on %1</div><form method=\"post\" action=\"%2%3/cancel\">"
                                   "<input type=\"hidden\" name=\"subscription\" value=\"%4\"><div class=\"row\">"
                                   "<button class=\"cancel\" type=\"submit\">Cancel plan</button></div></form>")
                        .arg(ends, QString(kBillingPrefix), escaped(portal), escaped(plans.text(row, 0)));
        }
        content += plan + QStringLiteral("</div>");
    }
    co_return page(200, QStringLiteral("Billing"), content);
}

QCoro::Task<http::HttpResponse> cancelPlan(std::shared_ptr<SandboxPaymentProvider> sandbox, QString portal,
                                           QByteArray body)
{
    std::optional<db::DbError> failure;
    try {
        const QString at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        // Whether the resulting events were taken is ignored here. Either way the buyer is
        // redirected to the billing page, which reloads the plans from the database.
        co_await sandbox->emitEvents("select private.sandbox_cancel_subscription($1::uuid, $2, $3::timestamptz)",
                                     db::params(portal, formValue(body, QStringLiteral("subscription")), at));
    } catch (const db::DbError &error) {
        failure = error;
    }
    if (failure) {
        co_return failurePage(*failure);
    }
    co_return redirect(QString(kBillingPrefix) + portal);
}

// QUuid::fromString also accepts the braced 38-character form; the length check admits only the
// plain hyphenated 36-character form.
bool isUuid(const QString &value) { return !QUuid::fromString(value).isNull() && value.size() == 36; }

} // namespace

// Each handler keeps its own copy of the shared pointer, so the provider lives as long as the
// router holds the handlers. Checkout session ids are not format-checked here; an unknown one
// comes back as a database error and is shown through failurePage.
void registerSandboxPages(http::Router &router, std::shared_ptr<SandboxPaymentProvider> sandbox)
{
    router.prefix("GET", QString(kCheckoutPrefix), [sandbox](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
        const auto [session, action] = target(request.path, kCheckoutPrefix);
        // A checkout GET takes no action segment.
        if (!action.isEmpty()) {
            co_return message(404, QStringLiteral("Not found"), QStringLiteral("There is no such page."));
        }
        co_return co_await checkoutPage(sandbox, session);
    });
    router.prefix("POST", QString(kCheckoutPrefix), [sandbox](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
        const auto [session, action] = target(request.path, kCheckoutPrefix);
        // Any other action, including an empty one, is 404 before the database is touched.
        if (action != QLatin1String("pay") && action != QLatin1String("cancel")) {
            co_return message(404, QStringLiteral("Not found"), QStringLiteral("There is no such page."));
        }
        co_return co_await checkoutAction(sandbox, session, action, request.body);
    });
    router.prefix("GET", QString(kBillingPrefix), [sandbox](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
        const auto [portal, action] = target(request.path, kBillingPrefix);
        // Rejecting non-UUID portals here keeps malformed ids from reaching the ::uuid cast as a
        // database error.
        if (!action.isEmpty() || !isUuid(portal)) {
            co_return message(404, QStringLiteral("Not found"), QStringLiteral("There is no such page."));
        }
        co_return co_await billingPage(sandbox, portal);
    });
    router.prefix("POST", QString(kBillingPrefix), [sandbox](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
        const auto [portal, action] = target(request.path, kBillingPrefix);
        if (action != QLatin1String("cancel") || !isUuid(portal)) {
            co_return message(404, QStringLiteral("Not found"), QStringLiteral("There is no such page."));
        }
        co_return co_await cancelPlan(sandbox, portal, request.body);
    });
}

http::HttpResponse returnPage(const http::HttpRequest &request)
{
    // Only "cancelled" changes the message. "paid", "billing" or a missing result all get the
    // thank-you page, and no sandbox badge is shown.
    const QString result = request.query.queryItemValue(QStringLiteral("result"));
    if (result == QLatin1String("cancelled")) {
        return message(200, QStringLiteral("Checkout cancelled"),
                       QStringLiteral("Nothing was bought. You can close this page and return to Lumivra."), false);
    }
    return message(200, QStringLiteral("Thank you"), QStringLiteral("You can close this page and return to Lumivra."),
                   false);
}

} // namespace lumivra::payments
