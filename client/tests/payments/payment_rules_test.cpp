// The fixed tables and form rules of the plan, seat and coaching screens.
#include "features/parent/subscription/data/FamilyPlan.h"
#include "features/school/billing/data/SeatInfo.h"
#include "features/shared/coaching/data/CoachingRepository.h"
#include "features/shared/subscription/data/PlanOffer.h"

#include <gtest/gtest.h>

using namespace lumivra;

// Prices exist only for two to five children; 0, 1 and 6 give nullopt. Each yearly price is ten
// times the monthly one; for example, 3 children cost 33.93 a month and 339.30 a year. Values are
// compared with exact equality.
TEST(FamilyPlan, PricesExistForTwoToFiveChildrenOnly)
{
    const struct {
        int children;
        std::optional<double> month;
        std::optional<double> year;
    } cases[] = {{0, std::nullopt, std::nullopt}, {1, std::nullopt, std::nullopt}, {2, 23.40, 234.00},
                 {3, 33.93, 339.30},           {4, 43.68, 436.80},           {5, 52.65, 526.50},
                 {6, std::nullopt, std::nullopt}};
    for (const auto &c : cases) {
        EXPECT_EQ(familyPlanPrice(c.children, QStringLiteral("month")), c.month) << c.children;
        EXPECT_EQ(familyPlanPrice(c.children, QStringLiteral("year")), c.year) << c.children;
    }
}

// A sixth tick is refused and returns false. Unticking a makes room, and f joins at the end.
// keepOnly keeps the selection's own order (e before c) whatever the argument order. canSubscribe
// is false with none or one id ticked and true with two.
TEST(FamilyPlan, SelectionKeepsTickOrderAndStopsAtFive)
{
    FamilySelection selection;
    EXPECT_FALSE(selection.canSubscribe());
    for (const char *id : {"e", "a", "d", "b", "c"}) {
        EXPECT_TRUE(selection.toggle(QString::fromLatin1(id)));
    }
    EXPECT_EQ(selection.ids(), (QStringList{"e", "a", "d", "b", "c"}));
    EXPECT_FALSE(selection.toggle(QStringLiteral("f"))) << "a sixth tick does nothing";
    EXPECT_FALSE(selection.contains(QStringLiteral("f")));
    EXPECT_TRUE(selection.toggle(QStringLiteral("a")));
    EXPECT_TRUE(selection.toggle(QStringLiteral("f"))) << "unticking one makes room";
    EXPECT_EQ(selection.ids(), (QStringList{"e", "d", "b", "c", "f"}));
    selection.keepOnly({QStringLiteral("c"), QStringLiteral("e")});
    EXPECT_EQ(selection.ids(), (QStringList{"e", "c"}));
    EXPECT_TRUE(selection.canSubscribe());
    selection.toggle(QStringLiteral("c"));
    EXPECT_FALSE(selection.canSubscribe());
}

TEST(SeatPurchase, FieldReadsAWholeNumberElseZero)
{
    const struct {
        const char *text;
        int seats;
    } cases[] = {{"5", 5}, {" 12 ", 12}, {"", 0}, {"abc", 0}, {"0", 0}, {"-4", -4}, {"2.5", 0}, {"1e3", 0}};
    // Text is trimmed and must be a whole number. Empty text, letters, decimals and exponent forms
    // read as 0, while -4 passes through unchanged.
    for (const auto &c : cases) {
        EXPECT_EQ(seatsToBuy(QString::fromLatin1(c.text)), c.seats) << c.text;
    }
    EXPECT_EQ(seatPrice(QStringLiteral("month")), 13);
    EXPECT_EQ(seatPrice(QStringLiteral("year")), 130);
    // remaining is the limit minus the seats used and can go negative: 10 − 12 = −2. A field
    // absent from the JSON reads as 0.
    EXPECT_EQ((SeatInfo{10, 12}).remaining(), -2);
    EXPECT_EQ(SeatInfo::fromJson(QJsonObject{{QStringLiteral("seat_limit"), 7}}), (SeatInfo{7, 0}));
}

// Students get the free plan plus four paid tiers, teachers and agents get free plus Platinum, and
// parents, schools and admins get neither.
TEST(PlanOffer, EachRoleSeesItsTiers)
{
    using T = SubscriptionTier;
    EXPECT_TRUE(planOfferFor(PortalRole::Student).free);
    EXPECT_EQ(planOfferFor(PortalRole::Student).paid, (QList<T>{T::Bronze, T::Silver, T::Gold, T::Platinum}));
    for (const PortalRole role : {PortalRole::Teacher, PortalRole::Agent}) {
        EXPECT_TRUE(planOfferFor(role).free);
        EXPECT_EQ(planOfferFor(role).paid, QList<T>{T::Platinum});
    }
    for (const PortalRole role : {PortalRole::Parent, PortalRole::School, PortalRole::Admin}) {
        EXPECT_FALSE(planOfferFor(role).free);
        EXPECT_TRUE(planOfferFor(role).paid.isEmpty());
    }
}

TEST(CoachingInquiry, SendsOnlyWhatWasGivenTrimmed)
{
    // Fields are trimmed and blank ones left out, so a phone of spaces and an empty message add no
    // keys. request_type free_hour is sent in both cases.
    CoachingInquiry inquiry{.name = QStringLiteral("  Thabo "),
                            .email = QStringLiteral(" t@x.test "),
                            .phone = QStringLiteral("   "),
                            .message = QString(),
                            .childId = std::nullopt};
    EXPECT_EQ(inquiry.toJson(), (QJsonObject{{"request_type", "free_hour"}, {"name", "Thabo"}, {"email", "t@x.test"}}));
    inquiry.phone = QStringLiteral(" 082 555 0101 ");
    inquiry.message = QStringLiteral("Grade 9 maths");
    inquiry.childId = QStringLiteral("child-1");
    EXPECT_EQ(inquiry.toJson(),
              (QJsonObject{{"request_type", "free_hour"}, {"name", "Thabo"}, {"email", "t@x.test"},
                           {"phone", "082 555 0101"}, {"message", "Grade 9 maths"}, {"child_id", "child-1"}}));
    EXPECT_TRUE(inquiry.hasNameAndEmail());
    // A name made only of spaces counts as missing.
    inquiry.name = QStringLiteral("  ");
    EXPECT_FALSE(inquiry.hasNameAndEmail());
    QStringList keys;
    // Each package is checked by key and price, in list order.
    for (const CoachingPackage &package : coachingPackages()) {
        keys.append(package.key + QLatin1Char(' ') + package.price);
    }
    EXPECT_EQ(keys, (QStringList{"per_hour $25", "course_8hr $180", "after_course_half_hour $12"}));
}
