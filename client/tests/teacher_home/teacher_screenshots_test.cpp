/*
 * Saves screenshots to check by eye. It first shoots a sheet of every icon the homes use. It then
 * shoots the whole application as a signed-in teacher at each size in kShotSizes, and finally the
 * home as an agent at one wide size. The test is disabled and runs only when asked for, with the
 * command given above the fixture.
 */
#include "support/PortalHomeProbe.h"
#include "support/ScreenShots.h"
#include "support/SignedInServerFixture.h"

#include "app/VeyApp.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/subscription/TierGateDialog.h"

#include <QGridLayout>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

// The teacher's screens in the whole application window, for a look by eye:
// LUMIVRA_SHOTS_DIR=<dir> xvfb-run -a env QT_QPA_PLATFORM=xcb client_teacher_home_tests
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
class TeacherScreenshots : public SignedInServerFixture {};

TEST_F(TeacherScreenshots, DISABLED_Screenshots)
{
    {
        // Every icon the homes, settings and tutorials use, named underneath: a
        // name the icon font lacks shows as letters instead of a picture.
        const QStringList icons{"lightbulb", "chat_bubble", "handshake", "visibility", "rocket_launch",
                                "family_restroom", "school", "shield", "upgrade", "waving_hand", "celebration",
                                "forum", "assignment", "stars", "style", "settings", "language", "palette",
                                "workspace_premium", "lock", "play_circle", "help", "mail", "delete", "logout",
                                "person_remove", "person"};
        QWidget sheet;
        // A white background keeps the icons and their names readable in the saved picture.
        sheet.setStyleSheet(QStringLiteral("background: white;"));
        auto *grid = new QGridLayout(&sheet);
        for (int i = 0; i < icons.size(); ++i) {
            auto *icon = new QLabel(&sheet);
            icon->setPixmap(widgets::materialPixmap(icons[i], QColor(0xFF0284C7), 32));
            icon->setAlignment(Qt::AlignCenter);
            // Seven icons per row. Each icon sits on an even grid row and its name on the odd row
            // below, so icon 9 goes to row 2, column 2 and its name to row 3, column 2.
            grid->addWidget(icon, (i / 7) * 2, i % 7);
            grid->addWidget(new QLabel(icons[i], &sheet), (i / 7) * 2 + 1, i % 7, Qt::AlignCenter);
        }
        sheet.show();
        saveShot(&sheet, QStringLiteral("home-icons"));
    }
    const Profile teacher = signUp(QStringLiteral("Thandi Mokoena"), QStringLiteral("thandi@example.test"),
                                   PortalRole::Teacher);
    // Tutorials are marked as seen so their dialogs do not cover the screens in the shots.
    skipTutorials(teacher.id, QStringLiteral("teacher"));
    auto app = std::make_unique<VeyApp>();
    app->show();
    for (const ShotSize &size : kShotSizes) {
        app->resize(size.width, size.height);
        const QString suffix = QLatin1Char('-') + QString::fromLatin1(size.name);
        openForShot(QStringLiteral("/teacher"));
        saveShot(app.get(), QStringLiteral("teacher-home") + suffix);
        tap(tile(app.get(), QStringLiteral("Messaging")));
        saveShot(app.get(), QStringLiteral("teacher-messaging-gate") + suffix);
        // Gate dialogs are top-level windows, so they are found among the application's top-level
        // widgets and closed before the settings shot.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TierGateDialog *>(widget)) {
                widget->close();
            }
        }
        pushForShot(QStringLiteral("/teacher/settings"));
        saveShot(app.get(), QStringLiteral("teacher-settings") + suffix);
    }
    // The agent flag is set directly in the database, and the cached profile is invalidated so the
    // app reads the change before the last shot.
    exec(QStringLiteral("update profiles set is_agent = true where id = '%1'").arg(teacher.id));
    currentProfileProvider().invalidate();
    app->resize(1280, 800);
    openForShot(QStringLiteral("/teacher"));
    saveShot(app.get(), QStringLiteral("teacher-home-agent-wide"));
}
