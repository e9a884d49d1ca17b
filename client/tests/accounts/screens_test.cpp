/*
 * Widget tests that drive the login, recovery, password, signup, terms, delete and portal-preview
 * screens. Each test connects the client through ClientFixture, either to a FakeHttpServer whose
 * handler fixes the backend answer or to an unreachable address. It then fills fields, submits,
 * and waits with waitUntil for the busy state to clear before checking field errors, error lines,
 * button states and the requests the server recorded. The terms viewer is a coroutine that answers
 * true only after its confirm button is pressed.
 */
#include "app/routes/ScreenRegistry.h"
#include "core/auth/AuthProviders.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/auth/forgot_password/ForgotPasswordScreen.h"
#include "features/auth/login/LoginScreen.h"
#include "features/auth/reset_required/ForcedPasswordResetScreen.h"
#include "core/widgets/account/FormField.h"
#include "features/onboarding/signup/SignupScreen.h"
#include "features/shared/account/ChangePasswordScreen.h"
#include "features/shared/account/DeleteAccountScreen.h"
#include "features/shared/portal_preview/MockChatScreen.h"
#include "features/shared/portal_preview/MockMessagingScreen.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "features/shared/terms/TermsViewerScreen.h"
#include "support/ClientFixture.h"
#include "support/FakeBackend.h"
#include "support/FakeHttpServer.h"

#include "CoroSync.h"

#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Uses ClientFixture as it is, for connectTo, unreachableUrl and waitUntil.
class AccountScreensTest : public ClientFixture {};

// A form with only the name, e-mail and password typed.
SignupFields typed(const QString &name, const QString &email, const QString &password, const QString &agentCode = {})
{
    // Any SignupFields member not set here keeps its default.
    SignupFields fields;
    fields.name = name;
    fields.email = email;
    fields.password = password;
    fields.agentCode = agentCode;
    return fields;
}


// Counts the recorded requests to one path, so a test can tell that a double submit sent only one
// request.
int countPath(const FakeHttpServer &server, const QString &path)
{
    int count = 0;
    for (const FakeRequest &request : server.requests()) {
        count += request.path() == path ? 1 : 0;
    }
    return count;
}

// The path of the request login sends; the first login test expects exactly one of them.
constexpr const char *kTokenPath = "/auth/v1/token";

} // namespace

TEST_F(AccountScreensTest, LoginValidatesBeforeCallingAndIgnoresASecondPressWhileBusy)
{
    // Every request gets a 400 invalid_grant answer, so the login ends with the service's own
    // message, as authFailureMessage keeps it.
    FakeHttpServer server([](const FakeRequest &) {
        return FakeResponse::json(400, R"({"error":"invalid_grant","error_description":"Invalid login credentials"})");
    });
    connectTo(server.url());
    LoginScreen screen;
    screen.show();
    screen.emailField()->setText(QStringLiteral("ann.example.com"));
    screen.passwordField()->setText(QString());
    // Both fields are invalid, so submit only shows the field errors and never turns busy.
    screen.submit();
    EXPECT_EQ(screen.emailField()->error(), QStringLiteral("Enter a valid email"));
    EXPECT_EQ(screen.passwordField()->error(), QStringLiteral("Enter your password"));
    EXPECT_FALSE(screen.isBusy());

    screen.emailField()->setText(QStringLiteral("  ann@example.com  "));
    // The trailing space in the password is sent as typed while the email's spaces are trimmed, as
    // the body checks below show.
    screen.passwordField()->setText(QStringLiteral("secret "));
    screen.submit();
    EXPECT_TRUE(screen.isBusy());
    EXPECT_FALSE(screen.loginButton()->isEnabled());
    // Ignored because the screen is still busy; countPath later proves that only one request went
    // out.
    screen.submit(); // a second press while busy
    ASSERT_TRUE(waitUntil([&] { return !screen.isBusy(); }));
    EXPECT_EQ(countPath(server, QString::fromLatin1(kTokenPath)), 1);
    EXPECT_EQ(screen.errorLine()->text(), QStringLiteral("Invalid login credentials"));
    const QByteArray body = server.requests().constLast().body;
    EXPECT_TRUE(body.contains(R"("email":"ann@example.com")")) << body.constData();
    EXPECT_TRUE(body.contains(R"("password":"secret ")")) << body.constData();
}

TEST_F(AccountScreensTest, LoginWithoutNetworkShowsTheGeneralError)
{
    // An unreachable server gives a failure with no authentication status, so the general fallback
    // text shows.
    connectTo(unreachableUrl());
    LoginScreen screen;
    screen.emailField()->setText(QStringLiteral("ann@example.com"));
    screen.passwordField()->setText(QStringLiteral("secret"));
    screen.submit();
    ASSERT_TRUE(waitUntil([&] { return !screen.isBusy(); }));
    EXPECT_EQ(screen.errorLine()->text(), QStringLiteral("Something went wrong. Please try again."));
}

TEST_F(AccountScreensTest, RecoveryDoesNothingWhenBlankAndStaysSilentOnFailure)
{
    // Status 500 for every request: the screen must stay unsent and re-enable its button.
    FakeHttpServer server([](const FakeRequest &) { return FakeResponse::json(500, R"({"msg":"down"})"); });
    connectTo(server.url());
    ForgotPasswordScreen screen;
    // A blank address is dropped before any request, since recoveryEmail returns nothing for it.
    screen.emailField()->setText(QStringLiteral("   "));
    screen.submit();
    EXPECT_FALSE(screen.isBusy());
    EXPECT_TRUE(server.requests().isEmpty());

    screen.emailField()->setText(QStringLiteral(" ann@example.com "));
    screen.submit();
    ASSERT_TRUE(waitUntil([&] { return !screen.isBusy(); }));
    EXPECT_FALSE(screen.isSent());
    EXPECT_TRUE(screen.sendButton()->isEnabled());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().constFirst().body.contains(R"("email":"ann@example.com")"));

    // Swapping the handler on the same server lets the same screen succeed on its second try.
    server.setHandler([](const FakeRequest &) { return FakeResponse::json(200, "{}"); });
    screen.submit();
    ASSERT_TRUE(waitUntil([&] { return screen.isSent(); }));
    EXPECT_TRUE(screen.findChild<QLabel *>(QStringLiteral("resetLinkSent"))->isVisibleTo(&screen));
}

TEST_F(AccountScreensTest, PasswordScreensCheckLengthAndConfirmation)
{
    connectTo(unreachableUrl());
    // The forced reset needs 8 characters, so 7 fails before any request.
    ForcedPasswordResetScreen reset;
    reset.passwordField()->setText(QStringLiteral("1234567"));
    reset.confirmationField()->setText(QStringLiteral("1234567"));
    reset.submit();
    EXPECT_EQ(reset.passwordField()->error(), QStringLiteral("At least 8 characters"));
    EXPECT_FALSE(reset.isBusy());

    // The change screen accepts 6 characters but the confirmation differs, so only the
    // confirmation field shows an error.
    ChangePasswordScreen change;
    change.passwordField()->setText(QStringLiteral("123456"));
    change.confirmationField()->setText(QStringLiteral("123457"));
    change.submit();
    EXPECT_EQ(change.passwordField()->error(), QString());
    EXPECT_EQ(change.confirmationField()->error(), QStringLiteral("Passwords don't match"));
    EXPECT_FALSE(change.isBusy());
}

TEST_F(AccountScreensTest, ForcedResetFailureShowsItsOwnTextNotTheBackends)
{
    connectTo(unreachableUrl()); // nobody signed in: the password change fails
    ForcedPasswordResetScreen reset;
    reset.passwordField()->setText(QStringLiteral("12345678"));
    reset.confirmationField()->setText(QStringLiteral("12345678"));
    reset.submit();
    ASSERT_TRUE(waitUntil([&] { return !reset.isBusy(); }));
    // The screen shows its own failure text, not the backend's message or the general fallback.
    EXPECT_EQ(reset.errorLine()->text(), QStringLiteral("Could not update your password. Please try again."));
}

TEST_F(AccountScreensTest, SignupRoleChipsPayoutFieldsAndTheTermsGate)
{
    connectTo(unreachableUrl());
    // Opening as an agent pre-selects the agent chip, shows the payout section and agent note, and
    // hides the terms button.
    SignupScreen agent(PortalRole::Agent);
    agent.show();
    EXPECT_TRUE(agent.roleChip(PortalRole::Agent)->isChecked());
    EXPECT_TRUE(agent.payoutSection()->isVisibleTo(&agent));
    EXPECT_TRUE(agent.agentNote()->isVisibleTo(&agent));
    EXPECT_FALSE(agent.termsButton()->isVisibleTo(&agent));

    // The default role is student; submitting without viewing the terms stops at the terms error
    // before turning busy.
    SignupScreen form;
    form.show();
    EXPECT_EQ(form.selectedRole(), PortalRole::Student);
    EXPECT_FALSE(form.payoutSection()->isVisibleTo(&form));
    form.setFields(typed(QStringLiteral("Ann"), QStringLiteral("ann@x.org"), QStringLiteral("12345678")));
    form.submit();
    EXPECT_EQ(form.errorLine()->text(), QStringLiteral("Please view the Terms & Conditions before continuing."));
    EXPECT_FALSE(form.isBusy());

    // Accept the parent's terms through the viewer, then switch to teacher.
    form.selectRole(PortalRole::Parent);
    QTest::mouseClick(form.termsButton(), Qt::LeftButton);
    auto *viewer = form.findChild<TermsViewerScreen *>();
    ASSERT_NE(viewer, nullptr);
    QScrollBar *bar = viewer->scrollArea()->verticalScrollBar();
    // The viewer's scroll range appears only after it has laid out its text; the confirm button
    // stays disabled until the bar is at its end.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    EXPECT_FALSE(viewer->confirmButton()->isEnabled());
    bar->setValue(bar->maximum());
    EXPECT_TRUE(viewer->confirmButton()->isEnabled());
    QTest::mouseClick(viewer->confirmButton(), Qt::LeftButton);
    // The answer reaches the form through the viewer's coroutine, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return form.termsAccepted(); }));
    EXPECT_EQ(form.termsButton()->text(), QStringLiteral("Terms viewed and accepted"));
    EXPECT_TRUE(form.errorLine()->text().isEmpty());

    // Changing role drops the acceptance but keeps the typed fields.
    form.selectRole(PortalRole::Teacher);
    EXPECT_FALSE(form.termsAccepted());
    EXPECT_EQ(form.termsButton()->text(), QStringLiteral("View Terms && Conditions")); // "&&" shows one "&"
    EXPECT_EQ(form.fields().name, QStringLiteral("Ann")) << "a changed role keeps the typed texts";
}

TEST_F(AccountScreensTest, TermsViewerClosedWithBackGivesNoAnswer)
{
    connectTo(unreachableUrl());
    SignupScreen form(PortalRole::School);
    form.show();
    QTest::mouseClick(form.termsButton(), Qt::LeftButton);
    auto *viewer = form.findChild<TermsViewerScreen *>();
    ASSERT_NE(viewer, nullptr);
    // The QPointer turns null once the viewer is deleted, so the test can tell that Escape both
    // closed and destroyed it.
    QPointer<TermsViewerScreen> closing(viewer);
    QTest::keyClick(viewer, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return closing.isNull() || !closing->isVisible(); }));
    // Runs the pending deferred deletes so the viewer is gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    // A short wait lets any late answer arrive before asserting that the form received none.
    QTest::qWait(20);
    EXPECT_FALSE(form.termsAccepted());
    EXPECT_EQ(form.termsButton()->text(), QStringLiteral("View Terms && Conditions")); // "&&" shows one "&"
}

TEST_F(AccountScreensTest, ShortTermsEnableTheButtonWithoutScrolling)
{
    connectTo(unreachableUrl());
    QWidget opener;
    opener.resize(800, 900);
    opener.show();
    // One short paragraph fits the 800 by 900 opener, so there is nothing to scroll and the end
    // counts as reached without moving the bar.
    static constexpr const char *kParagraphs[] = {"Short and sweet."};
    static const TermsSection kSections[] = {{"Terms", kParagraphs, {}}};
    bool answered = false;
    bool answer = false;
    // The coroutine stores the viewer's answer; calling wait() runs it up to the co_await, by
    // which time the viewer exists as a child of opener.
    auto wait = [&]() -> QCoro::Task<void> {
        answer = co_await TermsViewerScreen::open(&opener, QStringLiteral("Terms"), kSections);
        answered = true;
    };
    wait();
    auto *viewer = opener.findChild<TermsViewerScreen *>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(waitUntil([&] { return viewer->endReached(); }));
    QTest::mouseClick(viewer->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_TRUE(answer);
}

TEST_F(AccountScreensTest, DeleteNeedsTheWordAndSaysSoInATestRun)
{
    connectTo(unreachableUrl());
    QWidget window;
    window.resize(800, 600);
    // Parented to window, which owns it; the message bar is looked up on window, not on the
    // screen.
    auto *screen = new DeleteAccountScreen(&window);
    screen->resize(800, 600);
    window.show();
    EXPECT_FALSE(screen->deleteButton()->isEnabled());
    // Letters are upper-cased as they are typed and trailing spaces are kept, and the text still
    // matches, which enables the button.
    QTest::keyClicks(screen->confirmationField(), QStringLiteral("delete  "));
    EXPECT_EQ(screen->confirmationField()->text(), QStringLiteral("DELETE  "));
    EXPECT_TRUE(screen->deleteButton()->isEnabled());
    // With nobody signed in the screen shows the test-run message instead of deleting, and never
    // turns busy.
    screen->submit(); // nobody signed in
    auto *bar = window.findChild<widgets::MessageBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("You're in test-run mode — there's no real account to delete."));
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(AccountScreensTest, PreviewOfAnAgentShowsTheFallbackWithTheStoredName)
{
    connectTo(unreachableUrl());
    // The fallback label names the role in lower case while the banner uses the capitalised name.
    PortalPreviewScreen preview(PortalRole::Agent, &ScreenRegistry::buildPage);
    auto *fallback = preview.findChild<QLabel *>(QStringLiteral("previewFallback"));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->text(), QStringLiteral("No preview available for agent."));
    EXPECT_EQ(preview.findChild<QLabel *>(QStringLiteral("previewBannerText"))->text(),
              QStringLiteral("Previewing the Agent portal"));
    // With nobody signed in, the shown profile carries the name Guest.
    EXPECT_EQ(preview.shownProfile().displayName, QStringLiteral("Guest"));
}

TEST_F(AccountScreensTest, PreviewTabsSwitchForTeachersAndGateStudentTabsBelowPlatinum)
{
    connectTo(unreachableUrl());
    PortalPreviewScreen teacher(PortalRole::Teacher, &ScreenRegistry::buildPage);
    // A teacher tab switches at once; runSync waits for the tap's task to finish.
    runSync(teacher.tapTab(2));
    EXPECT_EQ(teacher.currentTab(), 2);

    PortalPreviewScreen student(PortalRole::Student, &ScreenRegistry::buildPage); // nobody signed in: free
    student.show();
    // Not awaited, because the tap opens the plan dialog and leaves the student on tab 0.
    student.tapTab(2); // the plan dialog opens and the tab stays
    QTest::qWait(50);
    EXPECT_EQ(student.currentTab(), 0);
    runSync(student.tapTab(0));
    EXPECT_EQ(student.currentTab(), 0);
}

TEST_F(AccountScreensTest, MockChatShowsTheSampleAndCannotBeTypedInto)
{
    connectTo(unreachableUrl());
    QWidget host;
    host.resize(800, 600);
    host.show();
    // openOver shows the mock messaging over host; openContact(1) then opens a sample chat inside
    // it.
    MockMessagingScreen *messaging = MockMessagingScreen::openOver(&host);
    messaging->openContact(1);
    auto *chat = messaging->findChild<MockChatScreen *>();
    ASSERT_NE(chat, nullptr);
    // The input is disabled, so typed keys leave it empty while the placeholder still shows.
    EXPECT_FALSE(chat->input()->isEnabled());
    QTest::keyClicks(chat->input(), QStringLiteral("hello"));
    EXPECT_TRUE(chat->input()->text().isEmpty());
    EXPECT_EQ(chat->input()->placeholderText(), QStringLiteral("Type a message..."));
}
