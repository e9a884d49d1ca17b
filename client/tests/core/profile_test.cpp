/*
 * Tests how a profiles row becomes a Profile and back. Absent and null columns take defaults, the
 * role must match a stored name exactly or reading throws, an unknown tier falls back to Free, and
 * toJson writes enough for fromJson to read the row again. Profile::testRun builds a fixed guest,
 * and the role helpers map each PortalRole to its stored name, route base and a label per
 * language.
 */
#include "core/auth/PendingAgentSignup.h"
#include "core/auth/Profile.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// Parses a JSON object literal; text that is not valid JSON gives an empty object.
QJsonObject row(const char *json) { return QJsonDocument::fromJson(json).object(); }

TEST(Profile, AbsentColumnsTakeTheirDefaults)
{
    const Profile profile = Profile::fromJson(row(R"({"id":"u1","role":"teacher"})"));
    EXPECT_EQ(profile.id, QStringLiteral("u1"));
    EXPECT_EQ(profile.role, PortalRole::Teacher);
    EXPECT_EQ(profile.displayName, QString());
    EXPECT_EQ(profile.uniqueCode, QString());
    EXPECT_EQ(profile.tier, SubscriptionTier::Free);
    EXPECT_EQ(profile.xpTotal, 0);
    EXPECT_EQ(profile.preferredLanguage, QStringLiteral("en"));
    EXPECT_FALSE(profile.tierIsPermanent || profile.isTestAccount || profile.canSwitchRoles ||
                 profile.mustResetPassword || profile.isAgent);
    // Optional columns that are missing count as absent, so they test false.
    EXPECT_FALSE(profile.stripeCustomerId || profile.agentId);

    // An explicit null is treated like a missing column, not as an error.
    const Profile nulls = Profile::fromJson(row(
        R"({"id":"u1","role":"student","display_name":null,"tier":null,"xp_total":null,"preferred_language":null,"agent_id":null})"));
    EXPECT_EQ(nulls.displayName, QString());
    EXPECT_EQ(nulls.tier, SubscriptionTier::Free);
    EXPECT_EQ(nulls.preferredLanguage, QStringLiteral("en"));
    EXPECT_FALSE(nulls.agentId);
}

TEST(Profile, ReadsEveryColumn)
{
    const Profile p = Profile::fromJson(row(R"({"id":"u2","role":"agent","display_name":"Ana","unique_code":"AB12",
        "tier":"platinum","tier_is_permanent":true,"is_test_account":true,"can_switch_roles":true,
        "must_reset_password":true,"stripe_customer_id":"cus_1","agent_id":"a9","xp_total":12.9,"is_agent":true,
        "preferred_language":"zu"})"));
    EXPECT_EQ(p.role, PortalRole::Agent);
    EXPECT_EQ(p.tier, SubscriptionTier::Platinum);
    // 12.9 becomes 12: the fraction is cut, not rounded.
    EXPECT_EQ(p.xpTotal, 12) << "fractions are truncated";
    EXPECT_TRUE(p.tierIsPermanent && p.isTestAccount && p.canSwitchRoles && p.mustResetPassword && p.isAgent);
    EXPECT_EQ(p.stripeCustomerId, QStringLiteral("cus_1"));
    EXPECT_EQ(p.agentId, QStringLiteral("a9"));
    EXPECT_EQ(p.preferredLanguage, QStringLiteral("zu"));
    const QJsonObject json = p.toJson();
    // is_agent is read but not written back; the role is written as its stored name.
    EXPECT_FALSE(json.contains(QStringLiteral("is_agent")));
    EXPECT_EQ(json.value(QStringLiteral("role")).toString(), QStringLiteral("agent"));
    EXPECT_EQ(json.value(QStringLiteral("xp_total")).toInt(), 12);
    EXPECT_EQ(Profile::fromJson(json).tier, SubscriptionTier::Platinum);
}

TEST(Profile, RolesMustMatchExactlyAndTiersFallBackToFree)
{
    struct Case {
        const char *role;
        const char *error; // nullptr: reads
    };
    // Role names are case-sensitive: Teacher fails where teacher would read. The error text is
    // Unknown role: followed by the raw value, so an empty role leaves a trailing blank.
    const Case cases[] = {{"student", nullptr},           {"admin", nullptr},
                          {"Teacher", "Unknown role: Teacher"}, {"superuser", "Unknown role: superuser"},
                          {"", "Unknown role: "}};
    for (const Case &c : cases) {
        QJsonObject json{{QStringLiteral("id"), QStringLiteral("u")}, {QStringLiteral("role"), QString::fromLatin1(c.role)}};
        try {
            Profile::fromJson(json);
            EXPECT_EQ(c.error, nullptr) << c.role;
        } catch (const std::invalid_argument &error) {
            ASSERT_NE(c.error, nullptr) << c.role;
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    // A row with no id is rejected with the same exception type.
    EXPECT_THROW(Profile::fromJson(row(R"({"role":"student"})")), std::invalid_argument);
    // Unlike roles, an unknown or mis-cased tier does not throw; it reads as Free.
    EXPECT_EQ(subscriptionTierFromDb(QStringLiteral("diamond")), SubscriptionTier::Free);
    EXPECT_EQ(subscriptionTierFromDb(QStringLiteral("Gold")), SubscriptionTier::Free);
    EXPECT_EQ(subscriptionTierFromDb(QStringLiteral("gold")), SubscriptionTier::Gold);
    EXPECT_LT(tierPosition(SubscriptionTier::Silver), tierPosition(SubscriptionTier::Gold));
}

TEST(Profile, TestRunGuest)
{
    // The guest has a fixed id, name and code and is a test account; the tier is Free unless
    // passed, and the third argument sets xpTotal.
    const Profile guest = Profile::testRun(PortalRole::Parent);
    EXPECT_EQ(guest.id, QStringLiteral("test-run"));
    EXPECT_EQ(guest.displayName, QStringLiteral("Guest"));
    EXPECT_EQ(guest.uniqueCode, QStringLiteral("TESTRUN"));
    EXPECT_EQ(guest.tier, SubscriptionTier::Free);
    EXPECT_TRUE(guest.isTestAccount);
    EXPECT_FALSE(guest.canSwitchRoles || guest.mustResetPassword || guest.isAgent || guest.tierIsPermanent);
    EXPECT_EQ(Profile::testRun(PortalRole::Student, SubscriptionTier::Gold, 40).xpTotal, 40);
}

TEST(PortalRoles, StoredNamesRouteBasesAndLabels)
{
    QStringList names;
    // storedName and portalRoleFromDb round-trip every role, and each route base is / plus the
    // stored name, e.g. /teacher.
    for (PortalRole role : allPortalRoles()) {
        names << storedName(role);
        EXPECT_EQ(portalRoleFromDb(storedName(role)), role);
        EXPECT_EQ(routeBase(role), QLatin1Char('/') + storedName(role));
    }
    EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("student,teacher,parent,agent,school,admin"));
    EXPECT_EQ(portalRoleLabel(PortalRole::Admin, QStringLiteral("en")), QStringLiteral("Admin"));
    EXPECT_EQ(portalRoleLabel(PortalRole::Student, QStringLiteral("zu")), QStringLiteral("Umfundi"));
    EXPECT_EQ(portalRoleLabel(PortalRole::Parent, QStringLiteral("fr")), QStringLiteral("Parent"));
    // Built positionally; only agentCode is checked after the value passes through QVariant, which
    // needs the type known to Qt's meta-type system.
    QVariant attached = QVariant::fromValue(PendingAgentSignup{QStringLiteral("a@b.c"), QStringLiteral("Ana"),
                                                               QStringLiteral("CODE1"), {}, {}, {}, QStringLiteral("es")});
    EXPECT_EQ(attached.value<PendingAgentSignup>().agentCode, QStringLiteral("CODE1"));
}

} // namespace
