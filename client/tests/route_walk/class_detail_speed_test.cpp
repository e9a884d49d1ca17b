// Opening a full class page (40 students, 30 homework) as its teacher, many
// times, its lists read afresh each time: navigation to the first frame
// painted after the last answer. Disabled
// in the regular run; bench/class_detail runs it and relays the figures.
#include "RouteWalk.h"

#include "app/VeyApp.h"
#include "core/auth/AuthProviders.h"
#include "features/shared/homework/data/HomeworkProviders.h"
#include "features/teacher/classes/data/ClassProviders.h"
#include "support/SignedInServerFixture.h"

#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// An empty subclass, so this benchmark runs as its own suite with SignedInServerFixture's setup.
class ClassDetailSpeed : public SignedInServerFixture {};

// The DISABLED_ prefix makes googletest skip this test unless disabled tests are requested.
TEST_F(ClassDetailSpeed, DISABLED_AFullClassPagePaintsItsData)
{
    const Profile teacher = signUp(QStringLiteral("Tumi"), QStringLiteral("tumi@example.com"), PortalRole::Teacher);
    ASSERT_FALSE(teacher.id.isEmpty());
    // scalar returns the single value of the query, here the new class's id.
    const QString klass = scalar(
        QStringLiteral("insert into classes (name, teacher_id) values ('Grade 7 Maths', '%1') returning id").arg(teacher.id));
    // Creates 40 auth users, speed1 to speed40, each with a student profile.
    exec(QStringLiteral(
             "with u as (insert into auth.users (email, encrypted_password) select 'speed' || g || '@example.com', 'x' "
             "from generate_series(1, 40) g returning id, email) "
             "insert into profiles (id, role, display_name) select id, 'student', 'Student ' || split_part(email, '@', 1) "
             "from u"));
    // Enrolls every profile whose role is student, not only the 40 just made.
    exec(QStringLiteral("insert into teacher_class_students (class_id, student_id) select '%1', id from profiles "
                        "where role = 'student'")
             .arg(klass));
    // Thirty homework items, due on each of the next 30 days.
    exec(QStringLiteral("insert into homework (teacher_id, class_id, title, due_date) select '%1', '%2', "
                        "'Worksheet ' || g, current_date + g from generate_series(1, 30) g")
             .arg(teacher.id, klass));

    VeyApp root;
    root.resize(1000, 800);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    RouteWalker walker(root);
    // The class name travels percent-encoded in the query, as "Grade%207%20Maths".
    const QString page = QStringLiteral("/teacher/class/") + klass + QStringLiteral("?name=")
                         + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Grade 7 Maths")));
    // An unset variable or any value under 20 gives 20 visits.
    const int visits = std::max(20, qEnvironmentVariableIntValue("LUMIVRA_CLASS_DETAIL_VISITS"));
    std::vector<double> frameMs;
    for (int i = 0; i < visits; ++i) {
        // Leaving for the class list first makes each page visit a fresh open.
        walker.visit(QStringLiteral("/teacher/class"), false);
        // Every visit reads the roster and the homework afresh.
        classStudentsProvider(klass).invalidate();
        pendingClassStudentsProvider(klass).invalidate();
        classHomeworkProvider(klass).invalidate();
        const RouteVisit visit = walker.visit(page, false);
        ASSERT_TRUE(visit.failures.isEmpty()) << visit.failures.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(visit.failedRequests.isEmpty());
        frameMs.push_back(visit.dataFrameMs);
    }
    std::sort(frameMs.begin(), frameMs.end());
    // Nearest-rank with a clamped index: with 20 values, 0.5 picks index 10 and 0.95 picks index
    // 19, the maximum.
    const auto at = [&](double p) { return frameMs[std::min(frameMs.size() - 1, size_t(p * double(frameMs.size())))]; };
    std::printf("class detail (40 students, 30 homework): p50 %.1f ms, p95 %.1f ms, max %.1f ms over %zu visits\n",
                at(0.5), at(0.95), frameMs.back(), frameMs.size());
    // The 95th percentile must stay within 150 ms.
    EXPECT_LE(at(0.95), 150.0);
}

} // namespace
