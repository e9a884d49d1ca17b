/*
 * Checks account and child-account deletion: the server must stop the payer's running
 * subscriptions with the payment service before it removes an account, and must keep the account
 * when it cannot confirm that. SandboxDeletion buys through the built-in sandbox checkout, then
 * reads the sandbox's private tables and outbox. StripeDeletion points the Stripe client at a fake
 * API, inserts subscription rows as the webhook would, and reads back the requests the fake
 * recorded. UnreachableStripe points the client at a local port with no listener. The
 * StripeDeletion constructor also creates a SQL helper, so a test can call the database deletion
 * function directly and see the error code it raises.
 */
#include "FakePaymentApi.h"
#include "PaymentsFixture.h"

#include "config/ServerConfig.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QTcpServer>

using namespace lumivra::testing;

namespace {

// Expected text of every refusal caused by the payment service, whether the service answered with
// an error or could not be reached; tests compare it exactly.
const QString kNotStopped = str("We couldn't stop your subscription with the payment service. Nothing was deleted; "
                                "please try again in a few minutes.");

class SandboxDeletion : public PaymentsFixture {
protected:
    // Pays a checkout for the payer and returns the provider id of the newest subscription row.
    // The row is read right after paying, so plans must be bought one at a time for the id to
    // belong to this purchase.
    QString buy(const QString &function, const QJsonObject &body, const SignedIn &payer)
    {
        pay(checkoutUrl(function, body, payer));
        return scalar("select stripe_subscription_id from payment_subscriptions order by created_at desc limit 1");
    }
    QString sandboxStatus(const QString &subscription)
    {
        return scalar("select status from private.sandbox_subscriptions where id = '" + subscription + "'");
    }
    // Counts the paid-invoice events the sandbox queued for one subscription. The first payment
    // counts as one, so a count of 2 after the clock moves means one renewal.
    QString invoicesOf(const QString &subscription)
    {
        return scalar("select count(*) from private.sandbox_outbox where body ->> 'type' = 'invoice.paid' "
                      "and body #>> '{data,object,subscription}' = '"
                      + subscription + "'");
    }
};

// Switches the fixture's config to the Stripe client with fixed test credentials; the fake API
// later sees the secret key in each Authorization header.
void useStripe(lumivra::config::ServerConfig &config, const QString &apiUrl)
{
    config.paymentProvider = str("stripe");
    config.stripeApiUrl = apiUrl;
    config.stripeSecretKey = "sk_test_key";
    config.stripeWebhookSecret = "whsec_stripe_test";
}

// The payment service's client against a fake API; subscriptions are put in
// place directly, as the webhook would have recorded them.
class StripeDeletion : public PaymentsFixture {
protected:
    // The api member is bound to the fixture's fake API before this body runs. The body clears its
    // recorded requests and makes every call answer with a cancelled subscription, so a test sets
    // status and answer only when it wants a failure. sqlstate_of runs its SQL text and returns an
    // empty string on success or the SQLSTATE on any error; its exception block also rolls back
    // whatever that statement did.
    StripeDeletion()
        : PaymentsFixture([](lumivra::config::ServerConfig &config) { useStripe(config, fakeApi().url()); })
    {
        api.requests.clear();
        api.status = 200;
        api.answer = R"({"id":"sub_x","object":"subscription","status":"canceled"})";
        server.database().exec(
            "create function public.sqlstate_of(p_sql text) returns text language plpgsql as $$ "
            "begin execute p_sql; return ''; exception when others then return sqlstate; end $$");
    }

    // Inserts a gold subscription row directly. The children become a Postgres array literal: two
    // ids give '{a,b}' and no children give '{}'.
    void subscribe(const SignedIn &payer, const QString &kind, const QString &status, const QString &provider,
                   const QStringList &children = {})
    {
        server.database().exec(QStringLiteral("insert into payment_subscriptions (payer_id, kind, tier, status, "
                                              "stripe_subscription_id, child_ids) values ('%1', '%2', 'gold', '%3', "
                                              "'%4', '{%5}')")
                                   .arg(payer.id, kind, status, provider, children.join(QLatin1Char(',')))
                                   .toUtf8());
    }
    QString statusOf(const QString &provider)
    {
        return scalar("select status from payment_subscriptions where stripe_subscription_id = '" + provider + "'");
    }
    // Renders every recorded request as "METHOD path", e.g. "DELETE /v1/subscriptions/sub_active".
    // It lists all requests, not only deletions.
    QStringList deleted() const
    {
        QStringList paths;
        for (const FakePaymentApi::Request &request : api.requests) {
            paths.append(QString::fromUtf8(request.method + ' ' + request.path));
        }
        return paths;
    }
    // True while the user's row is still in auth.users; the count comes back as text, so it is
    // compared with "1".
    bool exists(const SignedIn &user)
    {
        return scalar("select count(*) from auth.users where id = '" + user.id + "'") == str("1");
    }

    FakePaymentApi &api = fakeApi();
};

// Finds a localhost port with no listener. Binding port 0 lets the OS choose a free port, and
// closing the probe leaves that port unbound, so connections to the returned URL are refused.
QString closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

class UnreachableStripe : public PaymentsFixture {
protected:
    UnreachableStripe()
        : PaymentsFixture([](lumivra::config::ServerConfig &config) { useStripe(config, closedPort()); })
    {
    }
};

} // namespace

TEST_F(SandboxDeletion, AStudentsPlanEndsWithTheAccountAndBillsNoMore)
{
    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    const SignedIn other = accounts.signUp(str("Olive"), str("student"));
    const QJsonObject gold{{str("tier"), str("gold")}, {str("interval"), str("month")}};
    // Two unrelated students each buy gold monthly, so later checks can show that only the deleted
    // account's plan stops.
    const QString own = buy(str("stripe-checkout"), gold, student);
    const QString others = buy(str("stripe-checkout"), gold, other);
    ASSERT_EQ(tierOf(student), str("gold"));

    const HttpResult reply = call(str("delete-account"), {}, student);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    // The sandbox must have cancelled the subscription and delivered the deletion event, not just
    // queued it.
    EXPECT_EQ(sandboxStatus(own), str("canceled"));
    EXPECT_EQ(scalar("select count(*) from private.sandbox_outbox where body ->> 'type' = "
                     "'customer.subscription.deleted' and body #>> '{data,object,id}' = '"
                     + own + "' and delivered_at is not null"),
              str("1"));
    // Sign-in answers 400 once the account is gone, and the payer's subscription rows go with it.
    EXPECT_EQ(accounts.signInStatus(student.email, str("password1")), 400);
    EXPECT_EQ(scalar("select count(*) from payment_subscriptions where payer_id = '" + student.id + "'"), str("0"));

    EXPECT_EQ(sandboxStatus(others), str("active"));
    EXPECT_EQ(tierOf(other), str("gold"));
    // After the clock advance, the other student's plan has its first invoice plus one renewal,
    // while the deleted plan stays at its single first invoice.
    advanceClockBy(40);
    EXPECT_EQ(invoicesOf(own), str("1")) << "no renewal for a deleted account";
    EXPECT_EQ(invoicesOf(others), str("2"));
}

TEST_F(SandboxDeletion, DeletingAChildEndsItsChildPlanButNotTheFamilyPlan)
{
    const SignedIn parent = accounts.signUp(str("Pat"), str("parent"));
    const SignedIn amy = childOf(parent, str("Amy"));
    const SignedIn ben = childOf(parent, str("Ben"));
    const SignedIn cal = childOf(parent, str("Cal"));
    const QString amysPlan = buy(str("stripe-child-checkout"),
                                 QJsonObject{{str("child_id"), amy.id}, {str("tier"), str("silver")},
                                             {str("interval"), str("month")}},
                                 parent);
    const QString family = buy(str("stripe-family-checkout"),
                               QJsonObject{{str("child_ids"), QJsonArray{ben.id, cal.id}},
                                           {str("interval"), str("month")}},
                               parent);
    // One child holds a single child plan; the other two share a family plan, which gives them
    // platinum.
    ASSERT_EQ(tierOf(amy), str("silver"));

    // Deleting the child with her own child plan cancels that plan in the sandbox and marks the
    // parent's row ended.
    ASSERT_EQ(call(str("delete-child-account"), QJsonObject{{str("child_id"), amy.id}}, parent).status, 200);
    EXPECT_EQ(sandboxStatus(amysPlan), str("canceled"));
    EXPECT_EQ(scalar("select status from payment_subscriptions where stripe_subscription_id = '" + amysPlan + "'"),
              str("ended"));
    EXPECT_EQ(accounts.signInStatus(amy.email, str("password1")), 400);

    // Removing one of the two family-plan children leaves the plan running for the remaining
    // child, and the parent can still sign in.
    ASSERT_EQ(call(str("delete-child-account"), QJsonObject{{str("child_id"), ben.id}}, parent).status, 200);
    EXPECT_EQ(sandboxStatus(family), str("active")) << "the family plan goes on for Cal";
    EXPECT_EQ(tierOf(cal), str("platinum"));
    EXPECT_EQ(accounts.signInStatus(parent.email, str("password1")), 200);
    advanceClockBy(40);
    // After the clock moves, the cancelled child plan still has only its first invoice, while the
    // family plan renewed once.
    EXPECT_EQ(invoicesOf(amysPlan), str("1"));
    EXPECT_EQ(invoicesOf(family), str("2"));
}

TEST_F(StripeDeletion, OnlyThePayersRunningPlansAreCancelledBeforeTheAccountGoes)
{
    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    const SignedIn other = accounts.signUp(str("Olive"), str("student"));
    // Of these rows, only the active and pending ones are expected to be cancelled. A plan already
    // cancelled for the period end, an ended plan and another payer's plan are left alone; the
    // expected list also fixes the order of the calls.
    subscribe(student, str("own"), str("active"), str("sub_active"));
    subscribe(student, str("own"), str("canceled"), str("sub_ends_at_period_end"));
    subscribe(student, str("own"), str("ended"), str("sub_ended"));
    subscribe(student, str("own"), str("pending"), str("sub_pending"));
    subscribe(other, str("own"), str("active"), str("sub_olive"));

    const HttpResult reply = call(str("delete-account"), {}, student);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(deleted(),
              (QStringList{str("DELETE /v1/subscriptions/sub_active"), str("DELETE /v1/subscriptions/sub_pending")}));
    // Each cancellation must carry the configured secret key as a bearer token.
    for (const FakePaymentApi::Request &request : api.requests) {
        EXPECT_EQ(request.header("Authorization"), "Bearer sk_test_key");
    }
    EXPECT_FALSE(exists(student));
    EXPECT_EQ(accounts.signInStatus(student.email, str("password1")), 400);
    EXPECT_EQ(statusOf(str("sub_olive")), str("active"));
    EXPECT_TRUE(exists(other));
}

TEST_F(StripeDeletion, TheAccountStaysUnlessThePaymentServiceEndedThePlan)
{
    struct Case {
        int status;
        QByteArray answer;
        bool deleted;
    };
    // Each case sets the fake API's reply to the cancellation call. A cancelled subscription, or a
    // 404 that reports the subscription as missing, counts as stopped and lets the deletion go on.
    // A 404 for an unknown URL, a server error or an auth error does not.
    const Case cases[] = {
        {200, R"({"id":"sub_x","object":"subscription","status":"canceled"})", true},
        {404, R"({"error":{"code":"resource_missing","message":"No such subscription: 'sub_x'"}})", true},
        {404, R"({"error":{"message":"Unrecognized request URL"}})", false},
        {500, R"({"error":{"message":"Something went wrong"}})", false},
        {401, R"({"error":{"message":"Invalid API Key provided: sk_test_****"}})", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Each case signs up a fresh student named Sama, Samb and so on, with a provider id such
        // as sub_Sama, so earlier cases cannot interfere.
        const QString name = QStringLiteral("Sam%1").arg(QChar(u'a' + n++));
        const SignedIn student = accounts.signUp(name, str("student"));
        const QString provider = QStringLiteral("sub_") + name;
        subscribe(student, str("own"), str("active"), provider);
        // The requests are cleared per case, so deleted() shows only this case's single call.
        api.requests.clear();
        api.status = c.status;
        api.answer = c.answer;

        const HttpResult reply = call(str("delete-account"), {}, student);
        EXPECT_EQ(deleted(), QStringList{str("DELETE /v1/subscriptions/") + provider}) << c.answer.constData();
        EXPECT_EQ(exists(student), !c.deleted) << c.answer.constData();
        if (c.deleted) {
            EXPECT_EQ(reply.status, 200) << c.answer.constData();
            continue;
        }
        // A refusal answers 503 with the fixed text. The body must not echo the provider's
        // message, which here contains key text; the account can still sign in and its row stays
        // active.
        EXPECT_EQ(reply.status, 503) << c.answer.constData();
        EXPECT_EQ(AccountClient::error(reply), kNotStopped);
        EXPECT_FALSE(reply.body.contains("sk_test")) << "the service's details stay in the log";
        EXPECT_EQ(accounts.signInStatus(student.email, str("password1")), 200);
        EXPECT_EQ(statusOf(provider), str("active"));
    }
}

TEST_F(UnreachableStripe, AnUnreachablePaymentServiceKeepsTheAccount)
{
    const SignedIn parent = accounts.signUp(str("Pat"), str("parent"));
    const SignedIn kim = childOf(parent, str("Kim"));
    // Both rows are inserted without a status; the last check expects each to read active.
    server.database().exec(QStringLiteral("insert into payment_subscriptions (payer_id, kind, stripe_subscription_id, "
                                          "child_ids, tier) values ('%1', 'child', 'sub_kim', '{%2}', 'gold'), "
                                          "('%1', 'own', 'sub_pat', '{}', 'gold')")
                               .arg(parent.id, kim.id)
                               .toUtf8());

    const HttpResult child = call(str("delete-child-account"), QJsonObject{{str("child_id"), kim.id}}, parent);
    // When the service cannot be reached, the child deletion answers 503 with a positive
    // Retry-After header, and the child can still sign in.
    EXPECT_EQ(child.status, 503);
    EXPECT_EQ(AccountClient::error(child), kNotStopped);
    EXPECT_GT(child.header("Retry-After").toInt(), 0);
    EXPECT_EQ(accounts.signInStatus(kim.email, str("password1")), 200);

    // The parent's own deletion also stops at 503, and neither subscription changes status.
    EXPECT_EQ(call(str("delete-account"), {}, parent).status, 503);
    EXPECT_EQ(accounts.signInStatus(parent.email, str("password1")), 200);
    EXPECT_EQ(scalar("select string_agg(status, ',') from payment_subscriptions"), str("active,active"));
}

TEST_F(StripeDeletion, DeletingAChildCancelsOnlyThePlansForThatChild)
{
    const SignedIn parent = accounts.signUp(str("Pat"), str("parent"));
    const SignedIn stranger = accounts.signUp(str("Rita"), str("parent"));
    const SignedIn amy = childOf(parent, str("Amy"));
    const SignedIn ben = childOf(parent, str("Ben"));
    subscribe(parent, str("child"), str("active"), str("sub_for_amy"), {amy.id});
    subscribe(parent, str("child"), str("active"), str("sub_for_ben"), {ben.id});
    subscribe(parent, str("family"), str("active"), str("sub_family"), {amy.id, ben.id});
    subscribe(parent, str("child"), str("ended"), str("sub_for_amy_before"), {amy.id});
    subscribe(amy, str("own"), str("active"), str("sub_amys_own"));
    subscribe(stranger, str("child"), str("active"), str("sub_stranger"), {amy.id});

    // Someone else's child: refused before the payment service is asked.
    EXPECT_EQ(call(str("delete-child-account"), QJsonObject{{str("child_id"), amy.id}}, stranger).status, 403);
    // No request reached the fake API, so the ownership check runs before any cancellation.
    EXPECT_TRUE(api.requests.isEmpty());

    // While the service fails, the child and her plan are kept.
    api.status = 500;
    EXPECT_EQ(call(str("delete-child-account"), QJsonObject{{str("child_id"), amy.id}}, parent).status, 503);
    EXPECT_TRUE(exists(amy));
    EXPECT_EQ(statusOf(str("sub_for_amy")), str("active"));

    // Clearing here makes deleted() show only the successful call.
    api.requests.clear();
    api.status = 200;
    const HttpResult reply = call(str("delete-child-account"), QJsonObject{{str("child_id"), amy.id}}, parent);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    // The parent's plan for this child and the child's own plan are cancelled. The family plan
    // that names her, the ended plan and another parent's plan naming her are not.
    EXPECT_EQ(deleted(),
              (QStringList{str("DELETE /v1/subscriptions/sub_for_amy"), str("DELETE /v1/subscriptions/sub_amys_own")}));
    EXPECT_FALSE(exists(amy));
    // The parent's record of Amy's plan ends now; the service's own event may come later.
    EXPECT_EQ(statusOf(str("sub_for_amy")), str("ended"));
    EXPECT_EQ(statusOf(str("sub_for_ben")), str("active"));
    EXPECT_EQ(statusOf(str("sub_family")), str("active"));
    EXPECT_EQ(statusOf(str("sub_stranger")), str("active"));
    EXPECT_TRUE(exists(ben));
}

TEST_F(StripeDeletion, APlanThatStartedAfterTheListWasTakenStopsTheDeletion)
{
    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    subscribe(student, str("own"), str("active"), str("sub_listed"));
    subscribe(student, str("own"), str("active"), str("sub_late"));
    // This arg fills only %1 and leaves %2 for each call below. The third argument of the function
    // is the list of subscription ids the caller already cancelled.
    const QString remove =
        QStringLiteral("select sqlstate_of($q$select private.delete_account_after_billing('%1', null, '{%2}')$q$)")
            .arg(student.id);
    // Passing only one of the two active plans makes the function fail with this SQLSTATE. The
    // helper's exception block undoes the deletion, so the account and the plan remain.
    EXPECT_EQ(scalar(remove.arg(str("sub_listed"))), str("40001"));
    EXPECT_TRUE(exists(student));
    EXPECT_EQ(statusOf(str("sub_listed")), str("active")) << "rolled back with the deletion";
    // With both ids listed the call succeeds, which the helper reports as an empty string, and the
    // account is removed.
    EXPECT_EQ(scalar(remove.arg(str("sub_listed,sub_late"))), QString());
    EXPECT_FALSE(exists(student));
}
