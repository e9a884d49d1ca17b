/*
 * Drives the payment webhook endpoint end to end with signed events built to look like the payment
 * service's, and checks what each delivery changes in the database. SetUp signs up an agent and a
 * student referred by the agent's code, then opens a gold monthly checkout for the student. The
 * builder methods then make checkout, invoice and subscription objects that all carry that
 * checkout's id in their metadata. Most tests pass these objects to send(), which signs them with
 * the sandbox secret, expects HTTP 200 and returns the handler's reported outcome. The tests then
 * read the student's tier, the commission ledger and the subscription rows to see whether each
 * delivery took effect.
 */
#include "PaymentsFixture.h"
#include "support/TestText.h"

#include <QDateTime>
#include <QJsonArray>

using namespace lumivra::testing;

namespace {

// Events shaped like the payment service's, for a checkout the service opened.
class WebhookEvents : public PaymentsFixture {
protected:
    void SetUp() override
    {
        // The student is created with the agent's code, which links the two, so paid invoices can
        // be expected to write a commission ledger row.
        agent = accounts.signUp(str("Gil"), str("agent"));
        student = accounts.signUp(str("Sam"), str("student"), QJsonObject{{str("agent_code"), codeOf(agent)}});
        checkoutUrl(str("stripe-checkout"), QJsonObject{{str("tier"), str("gold")}, {str("interval"), str("month")}},
                    student);
        // Reads back the checkout id that every builder puts in its metadata; events without it
        // are treated as belonging to someone else.
        checkout = scalar("select id from payment_checkouts");
    }

    QJsonObject metadata() const { return QJsonObject{{str("checkout_id"), checkout}}; }
    QJsonObject completed() const
    {
        // A session that is already paid and tied to customer cus_1 and subscription sub_1; tests
        // copy it and override single keys to build variants.
        return QJsonObject{{str("id"), str("cs_1")},          {str("object"), str("checkout.session")},
                           {str("mode"), str("subscription")}, {str("customer"), str("cus_1")},
                           {str("subscription"), str("sub_1")}, {str("payment_status"), str("paid")},
                           {str("metadata"), metadata()}};
    }
    QJsonObject invoice(const QString &id, qint64 amount, qint64 periodEnd) const
    {
        // Period end sits at lines.data[0].period.end and the checkout id at
        // subscription_details.metadata, so both nested paths have to exist for the invoice to be
        // matched and dated.
        return QJsonObject{
            {str("id"), id},
            {str("object"), str("invoice")},
            {str("customer"), str("cus_1")},
            {str("subscription"), str("sub_1")},
            {str("amount_paid"), amount},
            {str("lines"), QJsonObject{{str("data"), QJsonArray{QJsonObject{
                                                         {str("period"), QJsonObject{{str("end"), periodEnd}}}}}}}},
            {str("subscription_details"), QJsonObject{{str("metadata"), metadata()}}}};
    }
    QJsonObject subscription(const QString &status, bool cancelAtPeriodEnd, qint64 periodEnd) const
    {
        return QJsonObject{{str("id"), str("sub_1")},         {str("object"), str("subscription")},
                           {str("customer"), str("cus_1")},   {str("status"), status},
                           {str("cancel_at_period_end"), cancelAtPeriodEnd},
                           {str("current_period_end"), periodEnd}, {str("metadata"), metadata()}};
    }
    QString outcome(const HttpResult &reply) { return reply.json().object().value(str("outcome")).toString(); }
    // Uses EXPECT rather than ASSERT, so a non-200 reply is reported but the test goes on, and the
    // returned outcome is then whatever the body holds.
    QString send(const QString &id, const QString &type, qint64 created, const QJsonObject &object)
    {
        const HttpResult reply = sendEvent(event(id, type, created, object), sandboxSecret());
        EXPECT_EQ(reply.status, 200) << reply.body.constData();
        return outcome(reply);
    }
    QString ledgerCount() { return scalar("select count(*) from commission_ledger"); }

    SignedIn agent;
    SignedIn student;
    QString checkout;
    // Both timestamps are fixed when the fixture is built. monthLater is now + 31 × 86400 = now +
    // 2,678,400 seconds.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 monthLater = now + 31 * 86400;
};

} // namespace

TEST_F(WebhookEvents, BadSignaturesAndStaleTimestampsAreRefusedAndChangeNothing)
{
    const QJsonObject paid = event(str("evt_1"), str("checkout.session.completed"), now, completed());
    struct Refusal {
        const char *name;
        QByteArray secret;
        qint64 signedAt;
        const char *error;
    };
    // Forged signatures must fail as a mismatch. Timestamps 360 s off in either direction must
    // fail as outside the tolerance, which the signature tests put at 300 s.
    const Refusal refusals[] = {
        {"another secret", "whsec_forged", 0, "does not match"},
        {"six minutes old", sandboxSecret(), now - 360, "outside the tolerance"},
        {"six minutes ahead", sandboxSecret(), now + 360, "outside the tolerance"},
    };
    for (const Refusal &r : refusals) {
        const HttpResult reply = sendEvent(paid, r.secret, r.signedAt);
        EXPECT_EQ(reply.status, 400) << r.name;
        EXPECT_TRUE(AccountClient::error(reply).contains(str(r.error))) << r.name << reply.body.constData();
    }
    // Sent with no signature header at all; it is refused like the signed-but-bad cases.
    const HttpResult unsigned_ = server.request("POST", str("/payments/v1/webhook"), R"({"id":"evt_1"})",
                                                {{"Content-Type", "application/json"}});
    EXPECT_EQ(unsigned_.status, 400);
    // No refused delivery may leave an event row or change the tier.
    EXPECT_EQ(scalar("select count(*) from payment_events"), str("0"));
    EXPECT_EQ(tierOf(student), str("free"));
}

TEST_F(WebhookEvents, ReplayedOrDuplicatedEventsChangeNothing)
{
    EXPECT_EQ(send(str("evt_1"), str("checkout.session.completed"), now, completed()), str("subscription started"));
    EXPECT_EQ(send(str("evt_2"), str("invoice.paid"), now, invoice(str("in_1"), 600, monthLater)),
              str("invoice recorded"));
    EXPECT_EQ(tierOf(student), str("gold"));
    EXPECT_EQ(ledgerCount(), str("1"));
    // A resent event id is recognised before anything is applied.
    EXPECT_EQ(send(str("evt_1"), str("checkout.session.completed"), now, completed()), str("duplicate"));
    EXPECT_EQ(send(str("evt_2"), str("invoice.paid"), now, invoice(str("in_1"), 600, monthLater)), str("duplicate"));
    // The payment service also reports the same invoice under another event.
    EXPECT_EQ(send(str("evt_3"), str("invoice.payment_succeeded"), now, invoice(str("in_1"), 600, monthLater)),
              str("invoice already recorded"));
    EXPECT_EQ(ledgerCount(), str("1"));
    // One invoice of 600 yields exactly one ledger row with commission 0.60, so the repeats above
    // added nothing.
    EXPECT_EQ(scalar("select count(*) || ' ' || sum(commission_amount) from commission_ledger"), str("1 0.60"));
    EXPECT_EQ(scalar("select count(*) from entitlements where user_id = '" + student.id + "'"), str("1"));
}

TEST_F(WebhookEvents, EventsInAnyOrderNeverResurrectAnEndedPlan)
{
    // The invoice may come before the checkout's completion.
    EXPECT_EQ(send(str("evt_1"), str("invoice.paid"), now, invoice(str("in_1"), 600, monthLater)),
              str("invoice recorded"));
    // An invoice arriving before the checkout completion is enough to grant the tier.
    EXPECT_EQ(tierOf(student), str("gold"));
    EXPECT_EQ(send(str("evt_2"), str("checkout.session.completed"), now, completed()), str("subscription started"));
    EXPECT_EQ(scalar("select count(*) from payment_subscriptions"), str("1"));

    // An older update arriving after a newer one is stale.
    EXPECT_EQ(send(str("evt_3"), str("customer.subscription.updated"), now + 20, subscription(str("active"), true, monthLater)),
              str("cancelling at period end"));
    // Ordering uses each event's created time, not arrival order: now+10 is older than the
    // already-applied now+20, so it is rejected. The cancel flag keeps its value, 't' for true.
    EXPECT_EQ(send(str("evt_4"), str("customer.subscription.updated"), now + 10, subscription(str("active"), false, monthLater)),
              str("stale"));
    EXPECT_EQ(scalar("select cancel_at_period_end from payment_subscriptions"), str("t"));

    // Deletion ends the subscription, and the tier drops back to free.
    EXPECT_EQ(send(str("evt_5"), str("customer.subscription.deleted"), now + 30, subscription(str("canceled"), false, monthLater)),
              str("ended"));
    EXPECT_EQ(tierOf(student), str("free"));
    // Nothing that arrives afterwards brings it back.
    EXPECT_EQ(send(str("evt_6"), str("customer.subscription.updated"), now + 40, subscription(str("active"), false, monthLater + 86400)),
              str("already ended"));
    EXPECT_EQ(send(str("evt_7"), str("checkout.session.completed"), now + 50, completed()), str("subscription started"));
    EXPECT_EQ(send(str("evt_8"), str("invoice.paid"), now + 60, invoice(str("in_2"), 600, monthLater + 31 * 86400)),
              str("invoice recorded"));
    EXPECT_EQ(tierOf(student), str("free"));
    EXPECT_EQ(scalar("select status from payment_subscriptions"), str("ended"));
}

TEST_F(WebhookEvents, AFailingFulfilmentRollsBackWholeAndTheNextDeliveryApplies)
{
    // A negative amount makes fulfilment fail inside the handler, so the endpoint answers 500.
    const QJsonObject broken = event(str("evt_1"), str("invoice.paid"), now, invoice(str("in_1"), -600, monthLater));
    const HttpResult failed = sendEvent(broken, sandboxSecret());
    EXPECT_EQ(failed.status, 500);
    // The event row is rolled back with everything else. That is why the redelivery below, which
    // reuses evt_1, is not reported as a duplicate and applies in full.
    EXPECT_EQ(scalar("select (select count(*) from payment_events) + (select count(*) from payment_subscriptions) + "
                     "(select count(*) from entitlements)"),
              str("0"));
    EXPECT_EQ(tierOf(student), str("free"));
    EXPECT_EQ(send(str("evt_1"), str("invoice.paid"), now, invoice(str("in_1"), 600, monthLater)), str("invoice recorded"));
    EXPECT_EQ(tierOf(student), str("gold"));
}

TEST_F(WebhookEvents, UnknownThingsAreAcknowledgedAndIgnored)
{
    // Each case here is still acknowledged with 200 through send(), yet none of them may grant the
    // tier.
    QJsonObject foreign = completed();
    foreign.insert(str("metadata"), QJsonObject{{str("checkout_id"), str("not-ours")}});
    EXPECT_EQ(send(str("evt_1"), str("checkout.session.completed"), now, foreign), str("unknown checkout"));
    EXPECT_EQ(send(str("evt_2"), str("customer.created"), now, QJsonObject{{str("id"), str("cus_9")}}), str("ignored"));
    QJsonObject unpaid = completed();
    unpaid.insert(str("payment_status"), str("unpaid"));
    EXPECT_EQ(send(str("evt_3"), str("checkout.session.completed"), now, unpaid), str("not paid yet"));
    EXPECT_EQ(tierOf(student), str("free"));
}
