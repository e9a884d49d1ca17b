/*
 * Signs up a parent on a real server, creates two children, and walks the whole application window
 * through the parent's pages, saving screenshots to look at by eye. For each size in kShotSizes it
 * captures the home at the top and scrolled to the bottom, and settings. It also captures
 * add-children after a failed link and a failed create, and delete-child with its confirmation
 * dialog partly filled. It then captures the home and add-children pages in Zulu in a narrow
 * window, and ends with a wide parent preview.
 */
#include "support/PortalHomeProbe.h"
#include "support/ScreenShots.h"
#include "support/SignedInServerFixture.h"

#include "app/RouterView.h"
#include "app/VeyApp.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/account/FormField.h"
#include "features/parent/children/AddChildRepository.h"
#include "features/parent/children/AddChildrenScreen.h"
#include "features/parent/children/DeleteChildAccountScreen.h"
#include "features/parent/children/DeleteChildDialog.h"
#include "features/parent/children/ChildrenListView.h"
#include "core/widgets/kit/BusyButton.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

// The parent's screens in the whole application window, for a look by eye:
// LUMIVRA_SHOTS_DIR=<dir> xvfb-run -a env QT_QPA_PLATFORM=xcb client_parent_home_tests
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
class ParentScreenshots : public SignedInServerFixture {};

TEST_F(ParentScreenshots, DISABLED_Screenshots)
{
    const Profile parent = signUp(QStringLiteral("Pat Naidoo"), QStringLiteral("pat@example.test"), PortalRole::Parent);
    skipTutorials(parent.id, QStringLiteral("parent"));
    // The two children give the add and delete screens a non-empty list. askToDelete below takes
    // the first child, which needs at least one.
    runSync(addChildRepositoryProvider().createNew(QStringLiteral("kim@example.test"), QStringLiteral("Kim Naidoo"),
                                                   QStringLiteral("child-pass-1"), parent.id));
    runSync(addChildRepositoryProvider().createNew(QStringLiteral("lee@example.test"), QStringLiteral("Lee Naidoo"),
                                                   QStringLiteral("child-pass-1"), parent.id));
    auto app = std::make_unique<VeyApp>();
    app->show();
    for (const ShotSize &size : kShotSizes) {
        app->resize(size.width, size.height);
        // Each file name ends with a dash and the size's name.
        const QString suffix = QLatin1Char('-') + QString::fromLatin1(size.name);
        openForShot(QStringLiteral("/parent"));
        saveShot(app.get(), QStringLiteral("parent-home") + suffix);
        // Every scroll area on the top page is moved to its maximum, so the next shot shows the
        // bottom of the home.
        for (QScrollArea *scroll : app->routerView()->topWidget()->findChildren<QScrollArea *>()) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        }
        saveShot(app.get(), QStringLiteral("parent-home-bottom") + suffix);
        pushForShot(QStringLiteral("/parent/settings"));
        saveShot(app.get(), QStringLiteral("parent-settings") + suffix);

        openForShot(QStringLiteral("/parent"));
        pushForShot(QStringLiteral("/parent/add-children"));
        auto *add = qobject_cast<AddChildrenScreen *>(app->routerView()->topWidget());
        ASSERT_NE(add, nullptr);
        // Waits for the children list to leave its loading state before typing, so the shot is not
        // taken mid-load.
        waitUntil([add] { return add->childrenList()->showing() != ChildrenListView::Showing::Loading; });
        QTest::keyClicks(add->codeField()->edit(), QStringLiteral("nope123"));
        QTest::mouseClick(add->linkButton(), Qt::LeftButton);
        // A made-up code is linked, and the test waits up to 10000 ms for the request to end, so
        // the shot shows the resulting state.
        waitUntil([add] { return !add->isBusy(); }, 10000);
        saveShot(app.get(), QStringLiteral("parent-add-children-link") + suffix);
        add->tabs()->setCurrentIndex(1);
        add->nameField()->setText(QStringLiteral("Sam"));
        // A name is set with a short password, so the shot after the create click shows how the
        // form treats it.
        add->passwordField()->setText(QStringLiteral("short"));
        QTest::mouseClick(add->createButton(), Qt::LeftButton);
        saveShot(app.get(), QStringLiteral("parent-add-children-create") + suffix);

        openForShot(QStringLiteral("/parent/settings"));
        pushForShot(QStringLiteral("/parent/delete-child"));
        auto *remove = qobject_cast<DeleteChildAccountScreen *>(app->routerView()->topWidget());
        ASSERT_NE(remove, nullptr);
        waitUntil([remove] { return remove->childrenList()->showing() != ChildrenListView::Showing::Loading; });
        saveShot(app.get(), QStringLiteral("parent-delete-child") + suffix);
        DeleteChildDialog *dialog = remove->askToDelete(remove->childrenList()->children().first());
        QTest::keyClicks(dialog->confirmationField(), QStringLiteral("dele"));
        saveShot(app.get(), QStringLiteral("parent-delete-child-dialog") + suffix);
        // Cancelling closes the dialog, so the next size starts without it open.
        dialog->cancelButton()->click();
    }
    // The longest translations, in a narrow window.
    runSync(localeProvider().setLocale(QStringLiteral("zu")));
    // The Zulu shots use 420 by 860. The locale is set back to en afterwards, so the preview shot
    // that follows is in English.
    app->resize(420, 860);
    openForShot(QStringLiteral("/parent"));
    saveShot(app.get(), QStringLiteral("parent-home-zu-narrow"));
    pushForShot(QStringLiteral("/parent/add-children"));
    qobject_cast<AddChildrenScreen *>(app->routerView()->topWidget())->tabs()->setCurrentIndex(1);
    saveShot(app.get(), QStringLiteral("parent-add-children-zu-narrow"));
    runSync(localeProvider().setLocale(QStringLiteral("en")));

    app->resize(1280, 800);
    openForShot(QStringLiteral("/preview/parent"));
    saveShot(app.get(), QStringLiteral("parent-preview-wide"));
}
