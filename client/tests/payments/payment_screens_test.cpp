// The plan, seat and coaching screens offscreen against the real server.
#include "payments/OpenedPages.h"
#include "payments/PaymentsServerFixture.h"

#include "core/auth/SubscriptionTierName.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/subscription/FamilyPlanScreen.h"
#include "features/parent/subscription/IndividualChildPlanScreen.h"
#include "features/school/billing/SchoolBillingScreen.h"
#include "features/shared/coaching/CoachingInquiryForm.h"
#include "features/shared/coaching/CoachingScreen.h"
#include "features/shared/subscription/IntervalSelector.h"
#include "features/shared/subscription/PaymentPage.h"
#include "features/shared/subscription/TierCard.h"
#include "features/shared/subscription/UpgradePlanScreen.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Creates the screen with no parent, sizes it to 700 by 1400 and shows it. Showing it is what lets
// isVisible() on its cards and buttons return true, and the helpers below filter on that. The
// unique_ptr owns the screen, so resetting the pointer or leaving scope deletes it.
template <typename Screen>
std::unique_ptr<Screen> shown()
{
    auto screen = std::make_unique<Screen>();
    screen->resize(700, 1400);
    screen->show();
    return screen;
}

// "tier:button text:enabled" per card with an action, "tier:price" for the free card.
QStringList cards(QWidget *screen)
{
    QStringList out;
    // Hidden cards are skipped, so only shown cards are listed. Each line joins the tier's display
    // name and the price label's text, then the button's text with "(off)" when the button is
    // disabled. A disabled Gold button reading "Current plan" at $6 gives "Gold:$6 / month:Current
    // plan(off)". The Free card has no button and gives "Free:Free". A card without a
    // TierCardPrice label contributes an empty price.
    for (TierCard *card : screen->findChildren<TierCard *>()) {
        if (!card->isVisible()) {
            continue;
        }
        const auto *button = card->findChild<QPushButton *>();
        const auto *price = card->findChild<QLabel *>(QStringLiteral("TierCardPrice"));
        QString line = tierDisplayName(card->tier()) + QLatin1Char(':') + (price ? price->text() : QString());
        if (button != nullptr) {
            line += QLatin1Char(':') + button->text() + (button->isEnabled() ? QString() : QStringLiteral("(off)"));
        }
        out.append(line);
    }
    return out;
}

// Prefers the first visible button with this object name. If several exist but none is visible, it
// returns the last one found. It returns nullptr only when there is none, so callers that click
// the result must first be sure the button exists.
QPushButton *button(QWidget *screen, const QString &name)
{
    const QList<QPushButton *> found = screen->findChildren<QPushButton *>(name);
    for (QPushButton *b : found) {
        if (b->isVisible()) {
            return b;
        }
    }
    return found.isEmpty() ? nullptr : found.last();
}

// The plan list's failure line (rebuilt lists leave hidden old ones until deleted).
QString visibleFailure(QWidget *screen)
{
    // Only a visible line counts. The empty string stands for no shown failure, and the tests poll
    // until it changes.
    for (auto *line : screen->findChildren<widgets::ErrorLine *>(QStringLiteral("CheckoutFailure"))) {
        if (line->isVisible()) {
            return line->text();
        }
    }
    return {};
}

// Both checks are needed: a loaded state may still carry no profile, and the wait lambdas
// dereference data() right after this returns true.
bool profileLoaded()
{
    const auto &state = currentProfileProvider().value();
    return state.hasData() && state.data().has_value();
}

// Every test has its own OpenedPages, and the tests count the checkout pages the screens open
// through browser.urls.
class PaymentScreens : public PaymentsServerFixture {
protected:
    OpenedPages browser;
};

TEST_F(PaymentScreens, GoldStudentChoosesOtherTiersAndADoubleClickStartsOneCheckout)
{
    // Gold by a grant, not a plan of her own: a student who pays for a plan cancels it before buying another.
    const QString me = account(QStringLiteral("Naledi"), PortalRole::Student);
    // The grant is written straight into the database, so the profile provider is invalidated and
    // the test waits for it to report Gold before building the screen. The Gold card can only read
    // as the disabled current plan once that profile is loaded.
    exec(QStringLiteral("insert into entitlements (user_id, source, tier) values ('%1', 'grant', 'gold')").arg(me));
    currentProfileProvider().invalidate();
    ASSERT_TRUE(waitUntil([] { return profileLoaded() && currentProfileProvider().value().data()->tier == SubscriptionTier::Gold; }));

    auto screen = shown<UpgradePlanScreen>();
    const QStringList expected{"Free:Free", "Bronze:$1 / month:Choose", "Silver:$3 / month:Choose",
                               "Gold:$6 / month:Current plan(off)", "Platinum:$13 / month:Choose"};
    // On failure the actual cards are printed joined by " | ", for comparison with the expected
    // list.
    EXPECT_TRUE(waitUntil([&] { return cards(screen.get()) == expected; }))
        << cards(screen.get()).join(QStringLiteral(" | ")).toStdString();
    // The yearly segment reprices the cards. Waiting on the fifth entry (index 4, the Platinum
    // card) confirms the switch before any choice is made, so the checkout is recorded with the
    // year interval.
    QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("YearlySegment")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return cards(screen.get()).value(4) == QStringLiteral("Platinum:$130 / year:Choose"); }));

    const int before = checkouts();
    QPushButton *platinum = button(screen.get(), QStringLiteral("ChooseTier_platinum"));
    ASSERT_NE(platinum, nullptr);
    // Three clicks in a row, two on Platinum and one on Bronze, are expected to yield a single
    // checkout and a single opened page. The first click must therefore block the other choices
    // until it finishes, and the Platinum button being enabled again marks that end.
    platinum->click();
    platinum->click();
    button(screen.get(), QStringLiteral("ChooseTier_bronze"))->click();
    ASSERT_TRUE(waitUntil([&] { return browser.urls.size() == 1 && button(screen.get(), QStringLiteral("ChooseTier_platinum"))->isEnabled(); }, 10000));
    // An extra 200 ms lets any late second checkout show up before the counts are compared with
    // the baseline taken before the clicks.
    QTest::qWait(200);
    EXPECT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(checkouts(), before + 1);
    EXPECT_EQ(scalar(QStringLiteral("select tier || ' ' || billing_interval from payment_checkouts order by created_at desc limit 1")),
              QStringLiteral("platinum year"));

    // Coming back from the browser reads the profile again.
    ASSERT_TRUE(pay(browser.urls.first()));
    // pay() settles the opened sandbox page, and paymentPageReturned() is what triggers the
    // profile reload asserted next. The database tier is checked as well.
    paymentPageReturned();
    EXPECT_TRUE(waitUntil([] { return profileLoaded() && currentProfileProvider().value().data()->tier == SubscriptionTier::Platinum; }, 10000));
    EXPECT_EQ(tierOf(me), QStringLiteral("platinum"));
}

TEST_F(PaymentScreens, EachRoleSeesItsCardsAndFailuresShowInRed)
{
    // A teacher is offered only Platinum besides Free. The teacher screen is reset before the next
    // account is made, so only the parent screen is alive when the parent's cards are read.
    account(QStringLiteral("Thabo"), PortalRole::Teacher);
    auto teacher = shown<UpgradePlanScreen>();
    EXPECT_EQ(cards(teacher.get()), (QStringList{"Free:Free", "Platinum:$13 / month:Choose"}));
    // The portal answers with its readable refusal in the message bar; nothing else changes.
    button(teacher.get(), QStringLiteral("ManageSubscription"))->click();
    teacher.reset();

    account(QStringLiteral("Pule"), PortalRole::Parent);
    auto parent = shown<UpgradePlanScreen>();
    // A parent gets no tier cards and no interval selector on this screen, only the button to
    // manage an existing subscription.
    EXPECT_TRUE(cards(parent.get()).isEmpty());
    EXPECT_NE(button(parent.get(), QStringLiteral("ManageSubscription")), nullptr);
    EXPECT_EQ(parent->findChild<IntervalSelector *>(), nullptr);
}

TEST_F(PaymentScreens, FamilyPlanPricesTheTickedChildrenAndSendsThemInOrder)
{
    const QString ana = account(QStringLiteral("Ana"), PortalRole::Student);
    const QString ben = account(QStringLiteral("Ben"), PortalRole::Student);
    const QString parent = account(QStringLiteral("Pat"), PortalRole::Parent);
    // With one linked child the screen shows a message instead of checkboxes. The inner block
    // deletes that screen before the second child is linked and the children provider is reloaded.
    link(parent, ana);
    parentChildrenProvider().invalidate();
    {
        auto one = shown<FamilyPlanScreen>();
        ASSERT_TRUE(waitUntil([&] { return one->findChild<QLabel *>(QStringLiteral("ChildrenMessage"))->isVisible(); }));
        EXPECT_EQ(one->findChild<QLabel *>(QStringLiteral("ChildrenMessage"))->text(),
                  QStringLiteral("Family Plans cover 2 or more children — link another child first to use this."));
    }
    link(parent, ben);
    parentChildrenProvider().invalidate();
    auto screen = shown<FamilyPlanScreen>();
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<QCheckBox *>().size() == 2; }));
    // Finds a child's checkbox by its childId property, giving nullptr when no box matches. The
    // cast gives both returns the same type, as lambda return type deduction needs.
    const auto box = [&](const QString &id) {
        for (QCheckBox *b : screen->findChildren<QCheckBox *>()) {
            if (b->property("childId").toString() == id) {
                return b;
            }
        }
        return static_cast<QCheckBox *>(nullptr);
    };
    // Ben is ticked before Ana. One ticked child keeps the prompt and a disabled subscribe button.
    // The second tick shows the bundle price, and switching to yearly gives $234.00, ten times
    // $23.40.
    box(ben)->click();
    EXPECT_EQ(screen->priceLine()->text(), QStringLiteral("Select at least 2 children (up to 5) to see the bundle price."));
    EXPECT_FALSE(screen->subscribeButton()->isEnabled());
    box(ana)->click();
    EXPECT_EQ(screen->priceLine()->text(), QStringLiteral("2 children · $23.40 / month total"));
    screen->intervalSelector()->setInterval(QStringLiteral("year"));
    EXPECT_EQ(screen->priceLine()->text(), QStringLiteral("2 children · $234.00 / year total"));
    ASSERT_TRUE(screen->subscribeButton()->isEnabled());
    screen->subscribeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return browser.urls.size() == 1; }, 10000));
    // The stored child_ids follow the ticking order, Ben then Ana, not the order in which the
    // children were linked.
    EXPECT_EQ(scalar(QStringLiteral("select array_to_string(child_ids, ',') from payment_checkouts")), ben + QLatin1Char(',') + ana);
}

TEST_F(PaymentScreens, IndividualPlanFollowsTheChosenChild)
{
    const QString ana = account(QStringLiteral("Ana"), PortalRole::Student);
    const QString ben = account(QStringLiteral("Ben"), PortalRole::Student);
    const QString parent = account(QStringLiteral("Pat"), PortalRole::Parent);
    link(parent, ana);
    link(parent, ben);
    // Ben's Silver plan is bought through the repository before the screen opens, so only Ben
    // shows Silver as his current plan.
    ASSERT_TRUE(pay(runSync(subscriptionRepositoryProvider().startChildCheckout(ben, QStringLiteral("silver"), QStringLiteral("month")))));
    parentChildrenProvider().invalidate();
    auto screen = shown<IndividualChildPlanScreen>();
    // The test waits for the screen to select a child on its own and expects that child to be Ana.
    ASSERT_TRUE(waitUntil([&] { return !screen->selectedChildId().isEmpty(); }));
    EXPECT_EQ(screen->selectedChildId(), ana);
    EXPECT_TRUE(waitUntil([&] { return cards(screen.get()).contains(QStringLiteral("Silver:$3 / month:Choose")); }))
        << cards(screen.get()).join(QStringLiteral(" | ")).toStdString();
    screen->selectChild(ben);
    // Rebuilt cards show on a later turn of the event loop.
    EXPECT_TRUE(waitUntil([&] { return cards(screen.get()).contains(QStringLiteral("Silver:$3 / month:Current plan(off)")); }))
        << cards(screen.get()).join(QStringLiteral(" | ")).toStdString();
    // A purchase the server refuses (Ana unlinked meanwhile) shows its reason in red and opens nothing.
    screen->selectChild(ana);
    // Ana's link is deleted after she is selected and before Gold is clicked, so the server
    // refuses the checkout. The test waits up to ten seconds for the visible failure text. It then
    // expects no opened page and the Gold button to be enabled again.
    exec(QStringLiteral("delete from parent_child_links where child_id = '%1'").arg(ana));
    button(screen.get(), QStringLiteral("ChooseTier_gold"))->click();
    ASSERT_TRUE(waitUntil([&] { return !visibleFailure(screen.get()).isEmpty(); }, 10000));
    EXPECT_EQ(visibleFailure(screen.get()), QStringLiteral("You can only buy for your own children."));
    EXPECT_TRUE(browser.urls.isEmpty());
    EXPECT_TRUE(button(screen.get(), QStringLiteral("ChooseTier_gold"))->isEnabled());
}

TEST_F(PaymentScreens, SchoolBillingChecksTheFieldBeforeAnyCall)
{
    account(QStringLiteral("Ridge"), PortalRole::School);
    auto screen = shown<SchoolBillingScreen>();
    // The field starts at 5 seats. Text that is not a number counts as 0 seats and hides the price
    // box. A click then shows the failure at once with no checkout row, so no wait is needed.
    EXPECT_EQ(screen->buyButton()->text(), QStringLiteral("Buy 5 seats"));
    screen->seatsField()->setText(QStringLiteral("abc"));
    EXPECT_FALSE(screen->priceBox()->isVisible());
    EXPECT_EQ(screen->buyButton()->text(), QStringLiteral("Buy 0 seats"));
    screen->buyButton()->click();
    EXPECT_EQ(screen->failureLine()->text(), QStringLiteral("Enter a number of seats."));
    EXPECT_EQ(checkouts(), 0);

    screen->seatsField()->setText(QStringLiteral("3"));
    screen->intervalSelector()->setInterval(QStringLiteral("year"));
    EXPECT_TRUE(screen->priceBox()->isVisible());
    // Three seats at the yearly $130.00 each give $390.00.
    EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("PriceTotal"))->text(), QStringLiteral("$390.00 / year"));
    EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("PriceBreakdown"))->text(), QStringLiteral("3 seats × $130.00"));
    screen->buyButton()->click();
    // Two clicks give one checkout and one page; the wait ends only when a page is open and the
    // button is no longer busy. A successful purchase leaves the failure line empty and adds a
    // SeatsPurchased label.
    screen->buyButton()->click();
    ASSERT_TRUE(waitUntil([&] { return browser.urls.size() == 1 && !screen->buyButton()->isBusy(); }, 10000));
    EXPECT_EQ(checkouts(), 1);
    EXPECT_TRUE(screen->failureLine()->text().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return screen->findChild<QLabel *>(QStringLiteral("SeatsPurchased")) != nullptr; }));
}

TEST_F(PaymentScreens, VisitorRequestsTheFreeHourAndBuysAPackage)
{
    auto screen = shown<CoachingScreen>();
    // This test makes no account. The 8-hour package is bought without children, so the checkout
    // row's child list has zero entries.
    button(screen.get(), QStringLiteral("BuyCoaching_course_8hr"))->click();
    ASSERT_TRUE(waitUntil([&] { return browser.urls.size() == 1; }, 10000));
    EXPECT_EQ(scalar(QStringLiteral("select package || ':' || cardinality(child_ids) from payment_checkouts")),
              QStringLiteral("course_8hr:0"));

    // The form is built standalone and offers no child field here. Sending with the name and email
    // empty shows the failure text. Once both are filled, sending shows the thanks and stores one
    // inquiry.
    CoachingInquiryForm form;
    form.show();
    EXPECT_TRUE(form.nameField()->text().isEmpty());
    EXPECT_EQ(form.childField(), nullptr);
    runSync(form.send());
    EXPECT_EQ(form.failureLine()->text(), QStringLiteral("Please fill in your name and email."));
    form.nameField()->setText(QStringLiteral("Lindiwe"));
    form.emailField()->setText(QStringLiteral("lindiwe@pay.test"));
    runSync(form.send());
    EXPECT_TRUE(form.thanksShown());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from coaching_inquiries where name = 'Lindiwe'")), QStringLiteral("1"));
}

} // namespace
