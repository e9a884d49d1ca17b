// Every purchase path from the client's repositories against the real server
// with the sandbox provider: the checkout page is paid as a browser would, and
// the client reads the result the next time it loads.
#include "payments/PaymentsServerFixture.h"

#include "core/auth/SubscriptionTierName.h"
#include "core/supabase/BackendError.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/school/billing/data/SchoolBillingRepository.h"
#include "features/shared/coaching/data/CoachingRepository.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// The readable message of a refused call; empty when the call succeeded.
template <typename Task>
QString refusal(Task &&task)
{
    // Runs the task to completion. A BackendError becomes its message, and any other exception
    // passes through. Success gives an empty string, so a refusal is detected with isEmpty() or
    // compared with the exact server text.
    try {
        runSync(std::forward<Task>(task));
    } catch (const BackendError &error) {
        return error.message();
    }
    return {};
}

// Adds nothing to the shared fixture and only groups the repository-level cases.
class PaymentsServer : public PaymentsServerFixture {};

TEST_F(PaymentsServer, FreeStudentPaysForGoldAndTheReloadedProfileShowsIt)
{
    const QString me = account(QStringLiteral("Sipho"), PortalRole::Student);
    const SubscriptionRepository &plans = subscriptionRepositoryProvider();
    // Starting a checkout only returns the sandbox page's URL. The tier stays free until pay()
    // settles the page.
    const QUrl page = runSync(plans.startCheckout(QStringLiteral("gold"), QStringLiteral("month")));
    ASSERT_TRUE(page.isValid()) << page.toString().toStdString();
    EXPECT_TRUE(page.path().startsWith(QStringLiteral("/payments/sandbox/checkout/"))) << page.toString().toStdString();
    EXPECT_EQ(tierOf(me), QStringLiteral("free")) << "opening a checkout buys nothing";

    ASSERT_TRUE(pay(page));
    EXPECT_EQ(tierOf(me), QStringLiteral("gold"));
    // The profile provider is invalidated so the client reads the new Gold tier, waiting up to ten
    // seconds.
    currentProfileProvider().invalidate();
    EXPECT_TRUE(waitUntil([] {
        const auto &state = currentProfileProvider().value();
        return state.hasData() && state.data() && state.data()->tier == SubscriptionTier::Gold;
    }, 10000));

    // Paying for it again is refused until it is cancelled; the billing page now exists.
    EXPECT_FALSE(refusal(plans.startCheckout(QStringLiteral("gold"), QStringLiteral("year"))).isEmpty());
    EXPECT_TRUE(runSync(plans.openBillingPortal()).path().startsWith(QStringLiteral("/payments/sandbox/billing/")));
}

TEST_F(PaymentsServer, RefusalsCarryTheServersReadableMessage)
{
    account(QStringLiteral("Tumi"), PortalRole::Teacher);
    const SubscriptionRepository &plans = subscriptionRepositoryProvider();
    // Each case pairs a refused tier and interval with the exact message the server returns: a
    // teacher asking for Gold, an unknown tier and an unknown interval.
    const struct {
        const char *tier;
        const char *interval;
        const char *message;
    } cases[] = {
        {"gold", "month", "Teachers and agents can buy the Platinum plan only."},
        {"diamond", "month", "Choose a plan: bronze, silver, gold or platinum."},
        {"platinum", "week", "Choose \"month\" or \"year\"."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(refusal(plans.startCheckout(QString::fromLatin1(c.tier), QString::fromLatin1(c.interval))),
                  QString::fromLatin1(c.message))
            << c.tier << " " << c.interval;
    }
    EXPECT_EQ(refusal(plans.openBillingPortal()), QStringLiteral("No subscription to manage yet."));
    // The refused calls leave no checkout row. The final valid Platinum yearly checkout shows the
    // account itself can still buy.
    EXPECT_EQ(checkouts(), 0) << "nothing refused is recorded";
    EXPECT_TRUE(runSync(plans.startCheckout(QStringLiteral("platinum"), QStringLiteral("year"))).isValid());
}

TEST_F(PaymentsServer, ParentBuysForOwnChildrenOnly)
{
    const QString ana = account(QStringLiteral("Ana"), PortalRole::Student);
    const QString ben = account(QStringLiteral("Ben"), PortalRole::Student);
    const QString cy = account(QStringLiteral("Cy"), PortalRole::Student);
    const QString stranger = account(QStringLiteral("Zola"), PortalRole::Student);
    const QString parent = account(QStringLiteral("Pat"), PortalRole::Parent);
    link(parent, ana);
    const SubscriptionRepository &plans = subscriptionRepositoryProvider();
    const QString month = QStringLiteral("month");

    // With only Ana linked, each of these is refused with its own message: a stranger, a one-child
    // family, a family including the stranger, and a plan for the parent's own account.
    EXPECT_EQ(refusal(plans.startChildCheckout(stranger, QStringLiteral("silver"), month)),
              QStringLiteral("You can only buy for your own children."));
    EXPECT_EQ(refusal(plans.startFamilyCheckout({ana}, month)), QStringLiteral("A Family Plan covers 2 to 5 children."));
    EXPECT_EQ(refusal(plans.startFamilyCheckout({ana, stranger}, month)),
              QStringLiteral("You can only buy for your own children."));
    EXPECT_EQ(refusal(plans.startCheckout(QStringLiteral("gold"), month)),
              QStringLiteral("Parents buy plans for their children: see \"Upgrade a child's plan\"."));

    // A child plan for Ana; a family plan may not pay for her a second time, but covers the other two.
    ASSERT_TRUE(pay(runSync(plans.startChildCheckout(ana, QStringLiteral("bronze"), month))));
    EXPECT_EQ(tierOf(ana), QStringLiteral("bronze"));
    link(parent, ben);
    link(parent, cy);
    // With Ben and Cy linked, a family that includes Ana is refused. The family for Cy and Ben
    // sets both to Platinum and leaves Ana's Bronze and the stranger's free tier alone.
    EXPECT_EQ(refusal(plans.startFamilyCheckout({ben, ana}, month)),
              QStringLiteral("One of these children already has a plan from you. Cancel it under \"Manage existing "
                             "subscription\" first."));
    ASSERT_TRUE(pay(runSync(plans.startFamilyCheckout({cy, ben}, QStringLiteral("year")))));
    EXPECT_EQ(tierOf(ana), QStringLiteral("bronze"));
    EXPECT_EQ(tierOf(ben), QStringLiteral("platinum"));
    EXPECT_EQ(tierOf(cy), QStringLiteral("platinum"));
    EXPECT_EQ(tierOf(stranger), QStringLiteral("free"));
    // The children list is reloaded from the server. It is sorted because the provider's order is
    // not part of the check.
    parentChildrenProvider().invalidate();
    QStringList tiers;
    for (const ParentChild &child : runSync(parentChildrenProvider().future())) {
        tiers.append(child.displayName + QLatin1Char(':') + tierDisplayName(child.tier));
    }
    tiers.sort();
    EXPECT_EQ(tiers, (QStringList{"Ana:Bronze", "Ben:Platinum", "Cy:Platinum"}));
}

TEST_F(PaymentsServer, SchoolSeesItsSeatsAndBuysMore)
{
    const QString school = account(QStringLiteral("Ridge"), PortalRole::School);
    const SchoolBillingRepository &billing = schoolBillingRepositoryProvider();
    // Deleting the school's row makes the seat provider read zero limit and zero used.
    exec(QStringLiteral("delete from schools where id = '%1'").arg(school));
    EXPECT_EQ(runSync(schoolSeatsProvider().future()), (SeatInfo{0, 0})) << "no row reads as nothing bought";

    // Zero and negative seat counts are refused with the same text the billing screen shows for a
    // bad field.
    for (const int seats : {0, -3}) {
        EXPECT_EQ(refusal(billing.buySeatsCheckoutUrl(seats, QStringLiteral("month"))),
                  QStringLiteral("Enter a number of seats."))
            << seats;
    }
    ASSERT_TRUE(pay(runSync(billing.buySeatsCheckoutUrl(10, QStringLiteral("year")))));
    schoolSeatsProvider().invalidate();
    const SeatInfo seats = runSync(schoolSeatsProvider().future());
    EXPECT_EQ(seats.seatLimit, 10);
    // After buying 10 yearly seats, the limit is 10 and remaining() is the limit less the seats in
    // use.
    EXPECT_EQ(seats.remaining(), 10 - seats.seatsUsed);
}

TEST_F(PaymentsServer, VisitorBuysCoachingAndAsksForTheFreeHour)
{
    const CoachingRepository &coaching = coachingRepositoryProvider();
    // An unknown package is refused. A known one bought with no child is recorded with the package
    // and the buyer's email.
    EXPECT_EQ(refusal(coaching.startCoachingCheckout(std::nullopt, QStringLiteral("course_12hr"))),
              QStringLiteral("Unknown coaching package."));
    const QUrl page = runSync(coaching.startCoachingCheckout(std::nullopt, QStringLiteral("course_8hr")));
    ASSERT_TRUE(pay(page));
    EXPECT_EQ(scalar(QStringLiteral("select package || ' ' || buyer_email from coaching_purchases")),
              QStringLiteral("course_8hr buyer@pay.test"));

    // The name's surrounding spaces are stored trimmed. The empty phone is stored as null, which
    // coalesce prints as "-".
    CoachingInquiry inquiry{.name = QStringLiteral(" Lerato "),
                            .email = QStringLiteral("lerato@pay.test"),
                            .phone = QString(),
                            .message = QStringLiteral("After school, please"),
                            .childId = std::nullopt};
    runSync(coaching.submitInquiry(inquiry));
    EXPECT_EQ(scalar(QStringLiteral("select name || '|' || coalesce(phone, '-') || '|' || message from coaching_inquiries")),
              QStringLiteral("Lerato|-|After school, please"));
    // With the email emptied, the server refuses the inquiry on its own.
    inquiry.email = QString();
    EXPECT_FALSE(refusal(coaching.submitInquiry(inquiry)).isEmpty()) << "the server checks too";
}

TEST_F(PaymentsServer, ParentBooksCoachingOnlyForOwnChild)
{
    const QString kid = account(QStringLiteral("Kid"), PortalRole::Student);
    const QString other = account(QStringLiteral("Other"), PortalRole::Student);
    const QString parent = account(QStringLiteral("Mpho"), PortalRole::Parent);
    link(parent, kid);
    const CoachingRepository &coaching = coachingRepositoryProvider();
    // Coaching for a child the parent is not linked to is refused, while the linked child's
    // per-hour checkout returns a valid page.
    EXPECT_EQ(refusal(coaching.startCoachingCheckout(other, QStringLiteral("per_hour"))),
              QStringLiteral("You can only buy for your own children."));
    EXPECT_TRUE(runSync(coaching.startCoachingCheckout(kid, QStringLiteral("per_hour"))).isValid());
}

} // namespace
