/*
 * Renders account and preview screens to PNG files so they can be checked by eye. The single
 * disabled test points the client at an unreachable server and puts each screen into a telling
 * state. It then hands each screen to save, which sizes, shows, waits and grabs it into the
 * directory named by LUMIVRA_SHOTS_DIR.
 */
#include "app/routes/ScreenRegistry.h"
#include "features/auth/reset_required/ForcedPasswordResetScreen.h"
#include "core/widgets/account/FormField.h"
#include "features/shared/account/ChangePasswordScreen.h"
#include "features/shared/account/DeleteAccountScreen.h"
#include "features/shared/portal_preview/MockMessagingScreen.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "support/ClientFixture.h"
#include "support/FakeHttpServer.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Renders the screens that need a signed-in user or a preview to reach, for a
// look by eye: LUMIVRA_SHOTS_DIR=<dir> client_accounts_tests
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
class AccountScreenshots : public ClientFixture {
protected:
    static void save(QWidget &screen, const QString &name)
    {
        screen.resize(1000, 700);
        screen.show();
        // The wait runs the event loop so the newly shown widget is laid out and painted before
        // grab captures it.
        QTest::qWait(100);
        // If LUMIVRA_SHOTS_DIR is unset, QDir of an empty string means the current directory, so
        // the files land there.
        screen.grab().save(QDir(qEnvironmentVariable("LUMIVRA_SHOTS_DIR")).filePath(name + QStringLiteral(".png")));
    }
};

} // namespace

TEST_F(AccountScreenshots, DISABLED_Screenshots)
{
    // No server answers, so no screen here shows live data.
    connectTo(unreachableUrl());
    {
        ForcedPasswordResetScreen screen;
        // A five-character password is submitted so the capture shows the screen after a too-short
        // entry.
        screen.passwordField()->setText(QStringLiteral("short"));
        screen.submit();
        save(screen, QStringLiteral("reset-required"));
    }
    {
        ChangePasswordScreen screen;
        save(screen, QStringLiteral("change-password"));
    }
    {
        DeleteAccountScreen screen;
        QTest::keyClicks(screen.confirmationField(), QStringLiteral("delete"));
        save(screen, QStringLiteral("delete-account"));
    }
    // Each of the three roles gets its own preview, built with the registry's page builder and
    // saved as preview-<stored name>.
    for (PortalRole role : {PortalRole::Teacher, PortalRole::Student, PortalRole::Agent}) {
        PortalPreviewScreen screen(role, &ScreenRegistry::buildPage);
        save(screen, QStringLiteral("preview-") + storedName(role));
    }
    {
        QWidget host;
        host.resize(1000, 700);
        // The host is what gets grabbed, with the messaging screen that openOver places over it.
        MockMessagingScreen *messaging = MockMessagingScreen::openOver(&host);
        save(host, QStringLiteral("mock-messaging"));
        // Opening contact 0 gives a second capture, of the chat view.
        messaging->openContact(0);
        save(host, QStringLiteral("mock-chat"));
    }
}
