/*
 * Saves screenshots of the upgrade, parent plan, coaching and school billing screens inside one
 * application window, for three locales and each size in kShotSizes. It first creates a parent
 * with three linked children, plus a school, a teacher and a student. It calls skipTutorials for
 * the parent, school, teacher and student accounts, each with its role name. Each pass signs in,
 * opens a base route with openForShot, pushes the screen with pushForShot and names the shot after
 * the screen, the language and the size. The DISABLED_ prefix keeps the test out of ordinary runs,
 * and the locale is set back to English at the end.
 */
#include "payments/OpenedPages.h"
#include "payments/PaymentsServerFixture.h"
#include "support/ScreenShots.h"

#include "app/RouterView.h"
#include "app/VeyApp.h"
#include "core/i18n/LocaleNotifier.h"
#include "features/parent/subscription/FamilyPlanScreen.h"
#include "features/shared/coaching/CoachingPurchase.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Moves every scroll area on the routed top widget to its maximum, so the "-bottom" shots show the
// end of the page.
void scrollToBottom(VeyApp *app)
{
    for (QScrollArea *scroll : app->routerView()->topWidget()->findChildren<QScrollArea *>()) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    }
}

} // namespace

// The plan, seat and coaching screens in the whole application window, for a look by eye:
// LUMIVRA_SHOTS_DIR=<dir> xvfb-run -a env QT_QPA_PLATFORM=xcb client_payments_tests
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
class PaymentScreenshots : public PaymentsServerFixture {
protected:
    OpenedPages browser;
};

TEST_F(PaymentScreenshots, DISABLED_Screenshots)
{
    const QString kim = account(QStringLiteral("Kim Naidoo"), PortalRole::Student);
    const QString lee = account(QStringLiteral("Lee Naidoo"), PortalRole::Student);
    const QString sam = account(QStringLiteral("Sam Naidoo"), PortalRole::Student);
    const QString parent = account(QStringLiteral("Pat Naidoo"), PortalRole::Parent);
    for (const QString &child : {kim, lee, sam}) {
        link(parent, child);
    }
    const QString school = account(QStringLiteral("Ridge College"), PortalRole::School);
    const QString teacher = account(QStringLiteral("Thandi Mokoena"), PortalRole::Teacher);
    const QString student = account(QStringLiteral("Sipho Dlamini"), PortalRole::Student);
    for (const auto &[id, role] : {std::pair{parent, "parent"}, {school, "school"}, {teacher, "teacher"}, {student, "student"}}) {
        skipTutorials(id, QString::fromLatin1(role));
    }
    auto app = std::make_unique<VeyApp>();
    app->show();
    // Each language is set synchronously before its sizes are walked. The suffix
    // "-<language>-<size name>" keeps every file name distinct.
    for (const char *language : {"en", "af", "zu"}) {
        runSync(localeProvider().setLocale(QString::fromLatin1(language)));
        for (const ShotSize &size : kShotSizes) {
            app->resize(size.width, size.height);
            const QString suffix = QLatin1Char('-') + QString::fromLatin1(language) + QLatin1Char('-') +
                                   QString::fromLatin1(size.name);
            signInAs(QStringLiteral("Sipho Dlamini"));
            openForShot(QStringLiteral("/student"));
            pushForShot(QStringLiteral("/upgrade-plan"));
            saveShot(app.get(), QStringLiteral("upgrade-student") + suffix);
            scrollToBottom(app.get());
            saveShot(app.get(), QStringLiteral("upgrade-student-bottom") + suffix);

            signInAs(QStringLiteral("Thandi Mokoena"));
            openForShot(QStringLiteral("/teacher"));
            pushForShot(QStringLiteral("/upgrade-plan"));
            saveShot(app.get(), QStringLiteral("upgrade-teacher") + suffix);

            signInAs(QStringLiteral("Pat Naidoo"));
            openForShot(QStringLiteral("/parent"));
            pushForShot(QStringLiteral("/parent/plan"));
            saveShot(app.get(), QStringLiteral("parent-plan") + suffix);
            pushForShot(QStringLiteral("/parent/individual-plan"));
            // Fixed waits give the event loop time to run before the shot is taken.
            QTest::qWait(500);
            saveShot(app.get(), QStringLiteral("parent-individual") + suffix);
            openForShot(QStringLiteral("/parent"));
            pushForShot(QStringLiteral("/parent/family-plan"));
            QTest::qWait(500);
            // The top widget must be the family plan screen, or the whole test stops here. Ticking
            // two of the three children fills its price before the shot.
            auto *family = qobject_cast<FamilyPlanScreen *>(app->routerView()->topWidget());
            ASSERT_NE(family, nullptr);
            for (const QString &child : {kim, sam}) {
                family->toggleChild(child);
            }
            saveShot(app.get(), QStringLiteral("parent-family") + suffix);

            openForShot(QStringLiteral("/coaching"));
            saveShot(app.get(), QStringLiteral("coaching") + suffix);
            scrollToBottom(app.get());
            saveShot(app.get(), QStringLiteral("coaching-bottom") + suffix);
            showCoachingInquiryForm(app->routerView()->topWidget());
            QTest::qWait(600);
            saveShot(app.get(), QStringLiteral("coaching-inquiry") + suffix);
            // After the inquiry shot, Escape is sent to the focused widget, or to the window when
            // nothing has focus, before the school account signs in.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : app.get(), Qt::Key_Escape);
            QTest::qWait(400);

            signInAs(QStringLiteral("Ridge College"));
            openForShot(QStringLiteral("/school"));
            pushForShot(QStringLiteral("/school/billing"));
            QTest::qWait(500);
            saveShot(app.get(), QStringLiteral("school-billing") + suffix);
        }
    }
    // Resetting to English keeps the last locale from carrying into later tests in the same run.
    runSync(localeProvider().setLocale(QStringLiteral("en")));
}
