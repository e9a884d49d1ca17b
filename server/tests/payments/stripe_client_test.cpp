/*
 * Points the server's Stripe client at a fake API and checks what the client sends and how it
 * handles the answers. Checkout sessions must be built from server-side prices, with the local
 * checkout id in metadata and an idempotency key. Webhook events are accepted only with the
 * configured signing secret, and billing-portal sessions open for the stored customer. A service
 * failure must come back as a readable 502. Before each test the fixture clears the fake's
 * recorded requests and sets a default checkout-session answer.
 */
#include "FakePaymentApi.h"
#include "PaymentsFixture.h"

#include "config/ServerConfig.h"
#include "support/TestText.h"

#include <QDateTime>
#include <QJsonArray>

using namespace lumivra::testing;

namespace {

const QByteArray kWebhookSecret = "whsec_stripe_test";

// The server with the payment service's client, pointed at a fake API.
class StripeClient : public PaymentsFixture {
protected:
    StripeClient()
        : PaymentsFixture([](lumivra::config::ServerConfig &config) {
              config.paymentProvider = str("stripe");
              config.stripeApiUrl = fakeApi().url();
              config.stripeSecretKey = "sk_test_key";
              config.stripeWebhookSecret = kWebhookSecret;
          })
    {
        // The default answer gives every call a session id and URL; the server hands that URL back
        // to the caller.
        api.requests.clear();
        api.status = 200;
        api.answer = R"({"id":"cs_test_1","url":"https://pay.example.test/c/cs_test_1"})";
    }

    FakePaymentApi &api = fakeApi();
};

} // namespace

TEST_F(StripeClient, CheckoutSessionsCarryServerPricesAndTheCheckoutInMetadata)
{
    const SignedIn school = accounts.signUp(str("Sunrise"), str("school"));
    // The unit_amount and price in the body are ignored. The request must carry the server's own
    // price: 13000 cents per seat per year, quantity 4.
    const HttpResult reply = call(str("stripe-seat-checkout"),
                                  QJsonObject{{str("seats"), 4}, {str("interval"), str("year")},
                                              {str("unit_amount"), 1}, {str("price"), 1}},
                                  school);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(reply.json().object().value(str("url")).toString(), str("https://pay.example.test/c/cs_test_1"));
    ASSERT_EQ(api.requests.size(), 1);
    const FakePaymentApi::Request &sent = api.requests.first();
    const QString checkout = scalar("select id from payment_checkouts");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/v1/checkout/sessions");
    EXPECT_EQ(sent.header("Authorization"), "Bearer sk_test_key");
    // The idempotency key is derived from the local checkout id; Stripe treats requests that
    // repeat a key as a single request.
    EXPECT_EQ(sent.header("Idempotency-Key"), "checkout-" + checkout.toUtf8());
    // The checkout id is sent three ways (session metadata, subscription metadata and
    // client_reference_id), so events about either the session or the subscription can be traced
    // back to the local checkout.
    const QList<QPair<const char *, QString>> fields{
        {"mode", str("subscription")},
        {"line_items[0][price_data][currency]", str("usd")},
        {"line_items[0][price_data][unit_amount]", str("13000")},
        {"line_items[0][price_data][recurring][interval]", str("year")},
        {"line_items[0][quantity]", str("4")},
        {"line_items[0][price_data][product_data][name]", str("Lumivra school seats (Platinum)")},
        {"line_items[0][price_data][product_data][description]", str("For Sunrise: 4 seats")},
        {"metadata[checkout_id]", checkout},
        {"subscription_data[metadata][checkout_id]", checkout},
        {"client_reference_id", checkout},
        {"customer_email", str("sunrise@example.test")},
        {"success_url", server.app().baseUrl() + str("/payments/return?result=paid")},
    };
    for (const auto &[key, value] : fields) {
        EXPECT_EQ(sent.field(str(key)), value) << key;
    }

    const SignedIn visitor{};
    // A coaching package is a one-off payment: 2500 cents, no recurring interval, and the service
    // is told to always create a customer.
    ASSERT_EQ(call(str("stripe-coaching-checkout"), QJsonObject{{str("package"), str("per_hour")}}, visitor).status, 200);
    const FakePaymentApi::Request &coaching = api.requests.last();
    EXPECT_EQ(coaching.field(str("mode")), str("payment"));
    EXPECT_EQ(coaching.field(str("line_items[0][price_data][unit_amount]")), str("2500"));
    EXPECT_EQ(coaching.field(str("line_items[0][price_data][recurring][interval]")), QString());
    EXPECT_EQ(coaching.field(str("customer_creation")), str("always"));
}

TEST_F(StripeClient, SignedEventsFulfilAndTheBillingPortalOpensForTheStoredCustomer)
{
    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    EXPECT_EQ(call(str("stripe-portal"), {}, student).status, 404);
    ASSERT_EQ(call(str("stripe-checkout"), QJsonObject{{str("tier"), str("silver")}, {str("interval"), str("month")}},
                   student)
                  .status,
              200);
    const QString checkout = scalar("select id from payment_checkouts");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject completed{{str("id"), str("cs_test_1")},       {str("object"), str("checkout.session")},
                                {str("customer"), str("cus_42")},    {str("subscription"), str("sub_42")},
                                {str("payment_status"), str("paid")}, {str("mode"), str("subscription")},
                                {str("metadata"), QJsonObject{{str("checkout_id"), checkout}}}};
    // Signed with the sandbox's secret, the event is rejected with 400. The same event signed with
    // the configured webhook secret is accepted and fulfils the checkout.
    const HttpResult forged = sendEvent(event(str("evt_1"), str("checkout.session.completed"), now, completed),
                                        sandboxSecret());
    EXPECT_EQ(forged.status, 400) << "the sandbox's secret is not the payment service's";
    EXPECT_EQ(sendEvent(event(str("evt_1"), str("checkout.session.completed"), now, completed), kWebhookSecret).status,
              200);
    EXPECT_EQ(tierOf(student), str("silver"));

    // The portal request must name the customer id that the completed event stored.
    api.answer = R"({"id":"bps_1","url":"https://pay.example.test/p/bps_1"})";
    const HttpResult portal = call(str("stripe-portal"), {}, student);
    EXPECT_EQ(portal.status, 200);
    EXPECT_EQ(portal.json().object().value(str("url")).toString(), str("https://pay.example.test/p/bps_1"));
    EXPECT_EQ(api.requests.last().path, "/v1/billing_portal/sessions");
    EXPECT_EQ(api.requests.last().field(str("customer")), str("cus_42"));

    // Later checkouts name the stored customer rather than an e-mail address.
    EXPECT_EQ(api.requests.first().field(str("customer_email")), str("sam@example.test"));
    // The first checkout sent the e-mail because no customer was stored yet. After fulfilment, the
    // coaching checkout names the stored customer and sends no e-mail.
    ASSERT_EQ(call(str("stripe-coaching-checkout"), QJsonObject{{str("package"), str("per_hour")}}, student).status, 200);
    EXPECT_EQ(api.requests.last().field(str("customer")), str("cus_42"));
    EXPECT_EQ(api.requests.last().field(str("customer_email")), QString());
}

TEST_F(StripeClient, APaymentServiceFailureIsAnsweredReadableWithoutItsDetails)
{
    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    // A 500 whose message contains key text becomes a 502 with generic text, and nothing is
    // granted.
    api.status = 500;
    api.answer = R"({"error":{"message":"Invalid API Key provided: sk_test_****"}})";
    const HttpResult reply =
        call(str("stripe-checkout"), QJsonObject{{str("tier"), str("gold")}, {str("interval"), str("month")}}, student);
    EXPECT_EQ(reply.status, 502);
    EXPECT_EQ(AccountClient::error(reply), str("The payment service is not available right now. Please try again."));
    EXPECT_EQ(tierOf(student), str("free"));
}
