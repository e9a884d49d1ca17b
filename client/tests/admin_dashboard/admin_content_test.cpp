/*
 * Checks the admin dashboard's text table. It must hold exactly five languages, and each one must
 * give every field in `kFields` non-blank text. Each language must also carry the `{error}`
 * placeholder in exactly the fields where English has it, and must not leave multi-word English
 * text unchanged. Two English strings are pinned word for word as anchors.
 */
#include "features/admin/dashboard/content/AdminDashboardContent.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

using Field = QString AdminDashboardContent::*;

// Member pointers to the QString fields under test. A field added to AdminDashboardContent but not
// listed here is never checked, and the order here is the index that failures report.
const Field kFields[] = {
    &AdminDashboardContent::changePassword,        &AdminDashboardContent::logOut,
    &AdminDashboardContent::bulkEmail,             &AdminDashboardContent::emailSubscribers,
    &AdminDashboardContent::emailSubscribersSubtitle, &AdminDashboardContent::emailStudents,
    &AdminDashboardContent::emailStudentsSubtitle, &AdminDashboardContent::emailParents,
    &AdminDashboardContent::emailAgents,           &AdminDashboardContent::emailTeachers,
    &AdminDashboardContent::emailSchools,          &AdminDashboardContent::emailSchoolsSubtitle,
    &AdminDashboardContent::emailOneSchool,        &AdminDashboardContent::emailOneSchoolSubtitle,
    &AdminDashboardContent::analytics,             &AdminDashboardContent::downloads,
    &AdminDashboardContent::downloadsSubtitle,     &AdminDashboardContent::coachingPurchases,
    &AdminDashboardContent::coachingPurchasesSubtitle, &AdminDashboardContent::management,
    &AdminDashboardContent::manageAgents,          &AdminDashboardContent::manageAgentsSubtitle,
    &AdminDashboardContent::previewPortals,        &AdminDashboardContent::previewPortalsSubtitle,
    &AdminDashboardContent::countParents,          &AdminDashboardContent::countStudents,
    &AdminDashboardContent::countTeachers,         &AdminDashboardContent::countAgents,
    &AdminDashboardContent::countSchools,          &AdminDashboardContent::countsFailed,
};

} // namespace

TEST(AdminDashboardContent, EveryLanguageHasEveryTextWithItsPlaceholders)
{
    const auto &content = adminDashboardContent();
    const AdminDashboardContent &english = content.at(QStringLiteral("en"));
    EXPECT_EQ(english.countsFailed, QStringLiteral("Could not load counts: {error}"));
    EXPECT_EQ(english.previewPortalsSubtitle, QStringLiteral("Student, Teacher, Parent & School"));
    // The language codes that must be present. Together with the size check at the end, the table
    // can hold these five and no others.
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("af"), QStringLiteral("zu"),
                               QStringLiteral("st")}) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(content.contains(code));
        const AdminDashboardContent &record = content.at(code);
        int index = 0;
        for (Field field : kFields) {
            // The index follows `kFields` order, so a failure names the position of the offending
            // field.
            SCOPED_TRACE(index++);
            EXPECT_FALSE((record.*field).trimmed().isEmpty());
            // The placeholder must be present exactly when English has it. For example,
            // countsFailed keeps "{error}" in every language, while previewPortalsSubtitle has it
            // in none.
            EXPECT_EQ((record.*field).contains(QStringLiteral("{error}")), (english.*field).contains(QStringLiteral("{error}")));
            // Only English text containing a space must change in translation. A single word may
            // legitimately read the same in another language.
            if (code != QStringLiteral("en") && (english.*field).contains(QLatin1Char(' '))) {
                EXPECT_NE(record.*field, english.*field) << "left in English";
            }
        }
    }
    // Exactly five entries, so no extra language can slip in without being checked above.
    EXPECT_EQ(content.size(), 5u);
}
