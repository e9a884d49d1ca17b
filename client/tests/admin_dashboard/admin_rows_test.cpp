/*
 * Tests the JSON readers of the admin row types without a server. Roles missing from the counts
 * read as zero, and fractional counts are truncated. An unknown, wrongly cased or missing role
 * throws std::invalid_argument for the whole array. Missing optional columns take defaults, while
 * a missing or mistyped required column throws std::invalid_argument.
 */
#include "features/admin/dashboard/AdminAgentRow.h"
#include "features/admin/dashboard/AdminReferral.h"
#include "features/admin/dashboard/AdminRoleCounts.h"
#include "features/admin/dashboard/AdminSchoolRow.h"
#include "features/admin/dashboard/AdminTeacherRow.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace lumivra;

namespace {

// Invalid JSON gives a null document, whose object() and array() are empty.
QJsonObject object(const char *json) { return QJsonDocument::fromJson(json).object(); }
QJsonArray array(const char *json) { return QJsonDocument::fromJson(json).array(); }

} // namespace

TEST(AdminRoleCounts, RolesLeftOutCountZeroAndCountsAreTruncated)
{
    const AdminRoleCounts counts =
        AdminRoleCounts::fromJson(array(R"([{"role":"student","count":41},{"role":"teacher","count":7.9}])"));
    EXPECT_EQ(counts.count(PortalRole::Student), 41);
    EXPECT_EQ(counts.count(PortalRole::Teacher), 7);
    for (PortalRole role : {PortalRole::Parent, PortalRole::Agent, PortalRole::School, PortalRole::Admin}) {
        EXPECT_EQ(counts.count(role), 0) << storedName(role).toStdString();
    }
}

TEST(AdminRoleCounts, ARoleOutsideTheSixFailsTheWholeResult)
{
    // Role names are case-sensitive. "Teacher" fails even after a valid entry, and so does an
    // entry with no role. One bad entry fails the whole result.
    for (const char *json : {R"([{"role":"student","count":1},{"role":"Teacher","count":2}])",
                             R"([{"role":"janitor","count":2}])", R"([{"count":2}])"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(AdminRoleCounts::fromJson(array(json)), std::invalid_argument);
    }
    // The message quotes the offending role exactly as received.
    try {
        AdminRoleCounts::fromJson(array(R"([{"role":"Teacher","count":2}])"));
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Unknown role: Teacher");
    }
}

TEST(AdminRows, MissingOptionalColumnsTakeTheirDefaults)
{
    const AdminSchoolRow school =
        AdminSchoolRow::fromJson(object(R"({"school_id":"s1","created_at":"2026-03-01T10:00:00.123456+00:00"})"));
    EXPECT_EQ(school, (AdminSchoolRow{QStringLiteral("s1"), QString(), QString(), 0, 0}));

    const AdminTeacherRow teacher = AdminTeacherRow::fromJson(
        object(R"({"teacher_id":"t1","tier":"diamond","created_at":"2026-03-01T10:00:00+02:00","agent_name":null})"));
    EXPECT_EQ(teacher.tier, SubscriptionTier::Free);
    EXPECT_FALSE(teacher.agentName.has_value());
    EXPECT_EQ(teacher.createdAt.toUTC(), QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC));

    const AdminAgentRow agent = AdminAgentRow::fromJson(object(
        R"({"agent_id":"a1","role":"parent","created_at":"2026-03-01","total_commission":12.5,"tax_number":"X"})"));
    EXPECT_EQ(agent.role, PortalRole::Parent);
    EXPECT_EQ(agent.totalCommission, 12.5);
    EXPECT_EQ(agent.uniqueCode, QString());
    EXPECT_FALSE(agent.leadAgentId.has_value());
    EXPECT_FALSE(agent.taxSubmitted);
    EXPECT_FALSE(agent.quickbooksAdded);
    EXPECT_EQ(agent.schoolStudentCount, 0);

    const AdminReferral referral =
        AdminReferral::fromJson(object(R"({"id":"p1","role":"parent","created_at":"2026-03-01T00:00:00Z"})"));
    EXPECT_EQ(referral.tier, SubscriptionTier::Free);
    EXPECT_TRUE(referral.childNames.isEmpty());
}

TEST(AdminRows, ARowWithoutARequiredColumnCannotBeRead)
{
    struct Case {
        const char *what;
        std::function<void()> read;
    };
    // Each case leaves out or mistypes exactly one required column. A commission sent as text
    // fails where a number is expected, and "admin " with its trailing space is not a known role.
    const Case cases[] = {
        {"school without id", [] { AdminSchoolRow::fromJson(object(R"({"created_at":"2026-03-01"})")); }},
        {"school without date", [] { AdminSchoolRow::fromJson(object(R"({"school_id":"s1"})")); }},
        {"school with a bad date",
         [] { AdminSchoolRow::fromJson(object(R"({"school_id":"s1","created_at":"yesterday"})")); }},
        {"teacher without date", [] { AdminTeacherRow::fromJson(object(R"({"teacher_id":"t1"})")); }},
        {"agent without commission",
         [] { AdminAgentRow::fromJson(object(R"({"agent_id":"a1","role":"agent","created_at":"2026-03-01"})")); }},
        {"agent with a text commission",
         [] {
             AdminAgentRow::fromJson(object(
                 R"({"agent_id":"a1","role":"agent","created_at":"2026-03-01","total_commission":"12.50"})"));
         }},
        {"agent of an unknown role",
         [] {
             AdminAgentRow::fromJson(
                 object(R"({"agent_id":"a1","role":"admin ","created_at":"2026-03-01","total_commission":0})"));
         }},
        {"referral without role", [] { AdminReferral::fromJson(object(R"({"id":"p1","created_at":"2026-03-01"})")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.read(), std::invalid_argument);
    }
}
