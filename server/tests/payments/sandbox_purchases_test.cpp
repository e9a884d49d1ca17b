/*
 * Buys plans through the server's built-in sandbox checkout and checks what each purchase changes:
 * the buyer's tier, subscription and invoice rows, agent commissions, school seat limits and
 * coaching records. A test gets a checkout URL from a server function and may fetch the hosted
 * page to check its prices. It then pays or abandons the checkout and moves the sandbox clock to
 * drive renewals and period ends. The refusal tables check the status code and a fragment of the
 * message for each role and each malformed body.
 */
#include "PaymentsFixture.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QUuid>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

class SandboxPurchases : public PaymentsFixture {
protected:
    // Joins each ledger row to its agent's profile and joins up name, gross, commission and bonus
    // flag. Rows are separated by "; " and ordered by name, period month and creation time, so a
    // whole ledger can be compared as one stable string.
    QString ledger()
    {
        return scalar(
            "select string_agg(p.display_name || ' ' || l.gross_amount || ' ' || l.commission_amount || ' ' || "
            "l.is_sub_agent_bonus, '; ' order by p.display_name, l.period_month, l.created_at) "
            "from commission_ledger l join profiles p on p.id = l.agent_id");
    }
};

} // namespace

TEST_F(SandboxPurchases, FreeStudentUpgradesToGoldCancelsAndIsFreeAtPeriodEnd)
{
    const SignedIn lead = accounts.signUp(str("Lena"), str("agent"));
    // The student signs up with the direct agent's code, and that agent with the lead's code,
    // which gives a two-level chain for the commission check.
    const SignedIn agent = accounts.signUp(str("Gil"), str("agent"), QJsonObject{{str("agent_code"), codeOf(lead)}});
    const SignedIn student =
        accounts.signUp(str("Sam"), str("student"), QJsonObject{{str("agent_code"), codeOf(agent)}});

    const QString url = checkoutUrl(str("stripe-checkout"),
                                    QJsonObject{{str("tier"), str("gold")}, {str("interval"), str("month")}}, student);
    // The URL must point into the sandbox's own checkout path and carry its session-id prefix.
    ASSERT_TRUE(url.startsWith(server.app().baseUrl() + str("/payments/sandbox/checkout/cs_sbx_"))) << qPrintable(url);
    const HttpResult page = server.get(pathOf(url));
    EXPECT_EQ(page.status, 200);
    // The hosted page must show the plan name, the buyer, the price and both buttons.
    for (const char *shown : {"Lumivra Gold plan", "For Sam", "$6.00", "/ month", ">Pay<", ">Cancel<"}) {
        EXPECT_TRUE(page.body.contains(shown)) << shown;
    }
    EXPECT_EQ(tierOf(student), str("free")) << "nothing changes before paying";

    const HttpResult paid = pay(url);
    EXPECT_EQ(paid.status, 200);
    EXPECT_TRUE(paid.body.contains("Payment received"));
    EXPECT_EQ(tierOf(student), str("gold"));
    // A 6.00 gold payment gives the direct agent 0.60 (10 percent) and the lead 0.06 (1 percent),
    // flagged as a sub-agent bonus.
    EXPECT_EQ(ledger(), str("Gil 6.00 0.60 false; Lena 6.00 0.06 true"));
    // Paying also records exactly one billing customer for the student.
    EXPECT_EQ(scalar("select count(*) from billing_customers where profile_id = '" + student.id + "'"), str("1"));

    // Paying twice and a second plan on top are refused; nothing is added.
    EXPECT_EQ(pay(url).status, 409);
    const HttpResult again = call(str("stripe-checkout"),
                                  QJsonObject{{str("tier"), str("platinum")}, {str("interval"), str("month")}}, student);
    EXPECT_EQ(again.status, 409);
    // The refusal points the buyer to the existing plan, and neither refusal adds to the ledger.
    EXPECT_TRUE(AccountClient::error(again).contains(str("Manage existing subscription")));
    EXPECT_EQ(ledger(), str("Gil 6.00 0.60 false; Lena 6.00 0.06 true"));

    // The billing page cancels at the end of the period.
    const QString billing = checkoutUrl(str("stripe-portal"), {}, student);
    const HttpResult plans = server.get(pathOf(billing));
    EXPECT_TRUE(plans.body.contains("Lumivra Gold plan") && plans.body.contains("Cancel plan"));
    const QString subscription = scalar("select id from private.sandbox_subscriptions");
    // Cancels through the portal form by posting the sandbox subscription id.
    const HttpResult cancelled = server.request("POST", pathOf(billing) + str("/cancel"),
                                                "subscription=" + subscription.toUtf8(),
                                                {{"Content-Type", "application/x-www-form-urlencoded"}});
    EXPECT_EQ(cancelled.status, 200) << "the redirect leads back to the billing page";
    EXPECT_TRUE(cancelled.body.contains("Cancelled: ends on"));
    EXPECT_EQ(tierOf(student), str("gold")) << "paid time is kept";

    // The plan is still gold after the first advance and turns free once the second advance passes
    // the period end. The row is then ended and no renewal commission was added.
    advanceClockBy(20);
    EXPECT_EQ(tierOf(student), str("gold"));
    advanceClockBy(32);
    EXPECT_EQ(tierOf(student), str("free"));
    EXPECT_EQ(scalar("select status from payment_subscriptions"), str("ended"));
    EXPECT_EQ(ledger(), str("Gil 6.00 0.60 false; Lena 6.00 0.06 true")) << "no renewal after cancelling";
}

TEST_F(SandboxPurchases, RenewalsKeepThePlanAndPayCommissionEachPeriod)
{
    const SignedIn agent = accounts.signUp(str("Gil"), str("agent"));
    const SignedIn teacher =
        accounts.signUp(str("Tess"), str("teacher"), QJsonObject{{str("agent_code"), codeOf(agent)}});
    // Yearly platinum for a teacher costs 130.00. One advance past a year renews it, giving two
    // invoices and two commissions of 13.00 (10 percent each).
    const QString url = checkoutUrl(
        str("stripe-checkout"), QJsonObject{{str("tier"), str("platinum")}, {str("interval"), str("year")}}, teacher);
    EXPECT_TRUE(server.get(pathOf(url)).body.contains("$130.00"));
    pay(url);
    EXPECT_EQ(tierOf(teacher), str("platinum"));
    advanceClockBy(370);
    EXPECT_EQ(tierOf(teacher), str("platinum"));
    EXPECT_EQ(ledger(), str("Gil 130.00 13.00 false; Gil 130.00 13.00 false"));
    EXPECT_EQ(scalar("select count(*) from payment_invoices"), str("2"));
    advanceClockBy(370);
    EXPECT_EQ(scalar("select count(*) from payment_invoices"), str("2")) << "one renewal per period";
}

TEST_F(SandboxPurchases, AnAbandonedCheckoutChangesNothing)
{
    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    const QString url = checkoutUrl(str("stripe-checkout"),
                                    QJsonObject{{str("tier"), str("bronze")}, {str("interval"), str("month")}}, student);
    // Abandoning closes the checkout, so paying the same URL later is refused with 409, and no
    // subscription or payment event is recorded.
    const HttpResult left = abandon(url);
    EXPECT_EQ(left.status, 200);
    EXPECT_TRUE(left.body.contains("Nothing was bought"));
    EXPECT_EQ(pay(url).status, 409);
    EXPECT_EQ(tierOf(student), str("free"));
    EXPECT_EQ(scalar("select count(*) from payment_subscriptions"), str("0"));
    EXPECT_EQ(scalar("select count(*) from payment_events"), str("0"));
}

TEST_F(SandboxPurchases, ParentsBuyForTheirOwnChildrenOnly)
{
    const SignedIn parent = accounts.signUp(str("Pat"), str("parent"));
    const SignedIn amy = childOf(parent, str("Amy"));
    const SignedIn ben = childOf(parent, str("Ben"));
    const SignedIn cal = childOf(parent, str("Cal"));
    const SignedIn stranger = accounts.signUp(str("Other"), str("parent"));
    const SignedIn theirs = childOf(stranger, str("Zed"));

    // A family plan for two children shows 23.40 and both names on its page. Paying gives each
    // listed child platinum and leaves the third on free.
    const QString family = checkoutUrl(
        str("stripe-family-checkout"),
        QJsonObject{{str("child_ids"), QJsonArray{amy.id, ben.id}}, {str("interval"), str("month")}}, parent);
    const HttpResult page = server.get(pathOf(family));
    EXPECT_TRUE(page.body.contains("$23.40") && page.body.contains("For Amy, Ben")) << page.body.constData();
    pay(family);
    EXPECT_EQ(tierOf(amy), str("platinum"));
    EXPECT_EQ(tierOf(ben), str("platinum"));
    EXPECT_EQ(tierOf(cal), str("free"));

    // A yearly silver plan for the third child costs 30.00.
    const QString single = checkoutUrl(
        str("stripe-child-checkout"),
        QJsonObject{{str("child_id"), cal.id}, {str("tier"), str("silver")}, {str("interval"), str("year")}}, parent);
    EXPECT_TRUE(server.get(pathOf(single)).body.contains("$30.00"));
    pay(single);
    EXPECT_EQ(tierOf(cal), str("silver"));

    // Six random ids that belong to no account. They still get the count message, so the size
    // check runs before ownership checks.
    QJsonArray six;
    for (int i = 0; i < 6; ++i) {
        six.append(QUuid::createUuid().toString(QUuid::WithoutBraces));
    }
    struct Refusal {
        const char *function;
        QJsonObject body;
        int status;
        const char *error;
    };
    // Each case is matched by status and a fragment of the error text, and the cases show which
    // check answers first. A repeated child gets "once", a foreign child gets 403, and a child
    // already on the family plan gets 409.
    const Refusal refusals[] = {
        {"stripe-family-checkout", QJsonObject{{str("child_ids"), QJsonArray{cal.id}}, {str("interval"), str("month")}},
         400, "2 to 5 children"},
        {"stripe-family-checkout", QJsonObject{{str("child_ids"), six}, {str("interval"), str("month")}}, 400,
         "2 to 5 children"},
        {"stripe-family-checkout",
         QJsonObject{{str("child_ids"), QJsonArray{cal.id, cal.id}}, {str("interval"), str("month")}}, 400, "once"},
        {"stripe-family-checkout", QJsonObject{{str("child_ids"), str("all")}, {str("interval"), str("month")}}, 400,
         "list of account ids"},
        {"stripe-family-checkout",
         QJsonObject{{str("child_ids"), QJsonArray{cal.id, theirs.id}}, {str("interval"), str("month")}}, 403,
         "your own children"},
        {"stripe-family-checkout",
         QJsonObject{{str("child_ids"), QJsonArray{amy.id, cal.id}}, {str("interval"), str("month")}}, 409,
         "already has a plan"},
        {"stripe-child-checkout",
         QJsonObject{{str("child_id"), theirs.id}, {str("tier"), str("gold")}, {str("interval"), str("month")}}, 403,
         "your own children"},
        {"stripe-child-checkout",
         QJsonObject{{str("child_id"), amy.id}, {str("tier"), str("gold")}, {str("interval"), str("fortnight")}}, 400,
         "\"month\" or \"year\""},
    };
    for (const Refusal &r : refusals) {
        const HttpResult reply = call(str(r.function), r.body, parent);
        EXPECT_EQ(reply.status, r.status) << r.function << ' ' << reply.body.constData();
        EXPECT_TRUE(AccountClient::error(reply).contains(str(r.error))) << reply.body.constData();
    }
    // Another parent cannot buy for these children.
    EXPECT_EQ(call(str("stripe-child-checkout"),
                   QJsonObject{{str("child_id"), ben.id}, {str("tier"), str("gold")}, {str("interval"), str("month")}},
                   stranger)
                  .status,
              403);
}

TEST_F(SandboxPurchases, SchoolBuysSeatsAndAddsThatManyStudents)
{
    const SignedIn school = accounts.signUp(str("Sunrise"), str("school"));
    const QString url = checkoutUrl(str("stripe-seat-checkout"),
                                    QJsonObject{{str("seats"), 3}, {str("interval"), str("month")}}, school);
    const HttpResult page = server.get(pathOf(url));
    // Three seats at 13.00 each cost 39.00 a month.
    EXPECT_TRUE(page.body.contains("$39.00") && page.body.contains("3 × $13.00")) << page.body.constData();
    pay(url);
    EXPECT_EQ(scalar("select seat_limit from schools where id = '" + school.id + "'"), str("3"));
    // The seat limit becomes 3, so the first three additions succeed and the fourth is refused
    // with 400.
    for (int i = 0; i < 4; ++i) {
        const HttpResult added = accounts.call(
            str("school-add-member"),
            QJsonObject{{str("school_id"), school.id}, {str("role"), str("student")}, {str("mode"), str("create")},
                        {str("name"), str("Kid %1").arg(i)}, {str("email"), str("kid%1@school.test").arg(i)},
                        {str("password"), str("password1")}},
            school.token);
        EXPECT_EQ(added.status, i < 3 ? 200 : 400) << i << added.body.constData();
    }
    // Zero, a negative number, a fraction, a numeric string and null all get the same message;
    // among these inputs only a positive whole number would pass.
    for (const QJsonValue &seats : {QJsonValue(0), QJsonValue(-3), QJsonValue(2.5), QJsonValue(str("10")), QJsonValue()}) {
        const HttpResult refused =
            call(str("stripe-seat-checkout"), QJsonObject{{str("seats"), seats}, {str("interval"), str("month")}}, school);
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(AccountClient::error(refused), str("Enter a number of seats."));
    }
}

TEST_F(SandboxPurchases, CoachingForVisitorsAndTheCourseAddsTwelveMonthsOfPlatinum)
{
    const SignedIn visitor{}; // the anon key
    const QString url = checkoutUrl(str("stripe-coaching-checkout"), QJsonObject{{str("package"), str("course_8hr")}},
                                    visitor);
    const HttpResult page = server.get(pathOf(url));
    EXPECT_TRUE(page.body.contains("$180.00") && page.body.contains("One payment") &&
                page.body.contains("E-mail for the receipt"));
    // Without a signed-in user the sandbox payment needs an e-mail address. With one, the purchase
    // is stored with a null buyer id.
    EXPECT_EQ(pay(url).status, 400) << "a visitor gives an e-mail address";
    EXPECT_EQ(pay(url, str("visitor@example.test")).status, 200);
    EXPECT_EQ(scalar("select package || ' ' || amount || ' ' || buyer_email || ' ' || (buyer_id is null) "
                     "from coaching_purchases"),
              str("course_8hr 180.00 visitor@example.test true"));

    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    // For a signed-in buyer the course package also grants platinum, with an entitlement ending
    // about a year out. The check accepts anything from 364 to 366 days rather than an exact time.
    pay(checkoutUrl(str("stripe-coaching-checkout"), QJsonObject{{str("package"), str("course_8hr")}}, student));
    EXPECT_EQ(tierOf(student), str("platinum"));
    EXPECT_EQ(scalar("select (ends_at - now()) between interval '364 days' and interval '366 days' "
                     "from entitlements where user_id = '" + student.id + "'"),
              str("t"));
    pay(checkoutUrl(str("stripe-coaching-checkout"), QJsonObject{{str("package"), str("per_hour")}}, student));
    // The hourly package is stored at 25.00 as a second row for the same buyer, listed after the
    // course by creation time.
    EXPECT_EQ(scalar("select string_agg(package || ' ' || amount, ', ' order by created_at) from coaching_purchases "
                     "where buyer_id = '" + student.id + "'"),
              str("course_8hr 180.00, per_hour 25.00"));

    const HttpResult unknown =
        call(str("stripe-coaching-checkout"), QJsonObject{{str("package"), str("weekend_retreat")}}, student);
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(AccountClient::error(unknown), str("Unknown coaching package."));
    // A visitor who names a child_id is refused with 403.
    const HttpResult forChild = call(str("stripe-coaching-checkout"),
                                     QJsonObject{{str("package"), str("per_hour")}, {str("child_id"), student.id}},
                                     visitor);
    EXPECT_EQ(forChild.status, 403) << "only a parent names a child, and only their own";
}

TEST_F(SandboxPurchases, EachRoleBuysOnlyWhatItMay)
{
    const SignedIn teacher = accounts.signUp(str("Tess"), str("teacher"));
    const SignedIn agent = accounts.signUp(str("Gil"), str("agent"));
    const SignedIn parent = accounts.signUp(str("Pat"), str("parent"));
    const SignedIn school = accounts.signUp(str("Sunrise"), str("school"));
    const SignedIn student = accounts.signUp(str("Sam"), str("student"));
    const QJsonObject gold{{str("tier"), str("gold")}, {str("interval"), str("month")}};
    struct Refusal {
        const SignedIn *who;
        const char *function;
        QJsonObject body;
        int status;
        const char *error;
    };
    // Teachers and agents may buy only platinum, parents only for children, and schools only
    // seats. Students are refused the free tier, a missing interval, seat and family checkouts,
    // and the portal while they have no subscription. Schools cannot buy more than 10000 seats.
    const Refusal refusals[] = {
        {&teacher, "stripe-checkout", gold, 403, "Platinum plan only"},
        {&agent, "stripe-checkout", gold, 403, "Platinum plan only"},
        {&parent, "stripe-checkout", gold, 403, "for their children"},
        {&school, "stripe-checkout", gold, 403, "seats"},
        {&student, "stripe-checkout", QJsonObject{{str("tier"), str("free")}, {str("interval"), str("month")}}, 400,
         "Choose a plan"},
        {&student, "stripe-checkout", QJsonObject{{str("tier"), str("gold")}}, 400, "\"month\" or \"year\""},
        {&student, "stripe-seat-checkout", QJsonObject{{str("seats"), 5}, {str("interval"), str("month")}}, 403,
         "Only school accounts"},
        {&student, "stripe-family-checkout",
         QJsonObject{{str("child_ids"), QJsonArray{teacher.id, agent.id}}, {str("interval"), str("month")}}, 403,
         "Only parent accounts"},
        {&student, "stripe-portal", {}, 404, "No subscription to manage yet."},
        {&school, "stripe-seat-checkout", QJsonObject{{str("seats"), 10001}, {str("interval"), str("year")}}, 400,
         "at most 10000"},
    };
    for (const Refusal &r : refusals) {
        const HttpResult reply = call(str(r.function), r.body, *r.who);
        EXPECT_EQ(reply.status, r.status) << r.function << ' ' << reply.body.constData();
        EXPECT_TRUE(AccountClient::error(reply).contains(str(r.error))) << reply.body.constData();
    }
    // With no token the call is refused with 401. None of the refusals above left a checkout row.
    EXPECT_EQ(accounts.call(str("stripe-checkout"), gold).status, 401) << "visitors sign in first";
    EXPECT_EQ(scalar("select count(*) from payment_checkouts"), str("0"));
    // Platinum is the plan a teacher may buy, so this checkout yields a URL. It runs after the
    // count check, so that check still sees zero.
    EXPECT_EQ(checkoutUrl(str("stripe-checkout"), QJsonObject{{str("tier"), str("platinum")}, {str("interval"), str("month")}},
                          teacher)
                  .isEmpty(),
              false);
}
