/*
 * Picks the payment provider from the configuration and wires it into the webhook route, the
 * return page, and the purchase and deletion functions. The sandbox provider also gets its own
 * pages and a job that moves its clock forward.
 */
#include "payments/PaymentRoutes.h"

#include "config/ServerConfig.h"
#include "functions/FunctionRegistry.h"
#include "payments/AccountDeletion.h"
#include "payments/CheckoutFunctions.h"
#include "payments/PaymentWebhook.h"
#include "payments/SandboxPages.h"
#include "payments/SandboxPaymentProvider.h"
#include "payments/StripePaymentProvider.h"

#include <QDateTime>
#include <QJsonObject>

#include <chrono>

namespace lumivra::payments {

namespace {

constexpr QLatin1StringView kWebhookPath{"/payments/v1/webhook"};

} // namespace

void registerPayments(ServerContext server)
{
    const config::ServerConfig &config = server.config();
    // Asked each time: the address is known only once the server listens.
    const auto publicUrl = [server] { return server.publicUrl(); };
    ProviderHandle provider;
    // Only the exact value stripe selects the Stripe provider; anything else, including an empty
    // setting, gets the sandbox.
    if (config.paymentProvider == QLatin1String("stripe")) {
        StripeSettings settings;
        settings.apiUrl = config.stripeApiUrl;
        settings.secretKey = config.stripeSecretKey;
        settings.webhookSecret = config.stripeWebhookSecret;
        settings.publicUrl = publicUrl;
        provider = std::make_shared<StripePaymentProvider>(std::move(settings));
    } else {
        auto sandbox =
            std::make_shared<SandboxPaymentProvider>(server.pool(), publicUrl, sandboxWebhookSecret(config.jwtSecret));
        registerSandboxPages(server.router(), sandbox);
        server.addJob({.name = QStringLiteral("payment sandbox clock"),
                       .interval = std::chrono::minutes(1),
                       .run = [sandbox]() -> QCoro::Task<void> {
                           // Each minute the sandbox is moved forward to the current UTC time.
                           co_await sandbox->advanceClock(QDateTime::currentDateTimeUtc());
                       }});
        provider = sandbox;
    }

    // The webhook checks signatures with the provider's own secret, so one route serves either
    // provider.
    auto webhook = std::make_shared<PaymentWebhook>(server.pool(), provider->webhookSecret());
    server.router().exact("POST", QString(kWebhookPath), [webhook](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> {
        const WebhookReply reply = co_await webhook->receive(request.body, request.header("Stripe-Signature"),
                                                             QDateTime::currentSecsSinceEpoch());
        // Refusals and failures keep the webhook's status, 400 or 500; success answers with the
        // outcome text from the database.
        if (reply.status != 200) {
            co_return http::HttpResponse::error(reply.status, reply.message);
        }
        co_return http::HttpResponse::json(200, QJsonObject{{QStringLiteral("received"), true},
                                                            {QStringLiteral("outcome"), reply.message}});
    });
    server.router().exact("GET", QStringLiteral("/payments/return"),
                       [](http::HttpRequest request) -> QCoro::Task<http::HttpResponse> { co_return returnPage(request); });

    functions::FunctionRegistry &registry = server.functions();
    // Adapts each two-argument function to the one-argument form the registry takes, with every
    // copy sharing the same provider.
    const auto bind = [provider](auto function) {
        return [provider, function](functions::FunctionContext ctx) { return function(std::move(ctx), provider); };
    };
    registry.add(QStringLiteral("stripe-checkout"), bind(ownCheckout));
    registry.add(QStringLiteral("stripe-child-checkout"), bind(childCheckout));
    registry.add(QStringLiteral("stripe-family-checkout"), bind(familyCheckout));
    registry.add(QStringLiteral("stripe-seat-checkout"), bind(seatCheckout));
    registry.add(QStringLiteral("stripe-portal"), bind(billingPortal));
    // Coaching is the one purchase open to callers without an account.
    registry.add(QStringLiteral("stripe-coaching-checkout"), bind(coachingCheckout), {.allowAnonymous = true});
    registry.add(QStringLiteral("delete-account"), bind(deleteAccount));
    registry.add(QStringLiteral("delete-child-account"), bind(deleteChildAccount));
}

} // namespace lumivra::payments
