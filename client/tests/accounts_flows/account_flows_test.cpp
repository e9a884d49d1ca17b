/*
 * Drives whole account journeys through the real client against a local test server: sign-up,
 * agent contract signing, forced password reset and account deletion. AccountFlowsTest starts the
 * server, connects the client with an anon key made from the server's JWT secret, and shows a
 * VeyApp root. Tests navigate with routerProvider, act on screen widgets with QTest, and check
 * both the route reached and rows read back from the server's database. waitForScreen and
 * waitForLocation poll until navigation settles. Tests that break finishing on purpose install a
 * trigger that refuses every profile insert.
 */
#include "app/RouterView.h"
#include "app/VeyApp.h"
#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/AuthError.h"
#include "core/supabase/Supabase.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/auth/login/LoginScreen.h"
#include "features/auth/reset_required/ForcedPasswordResetScreen.h"
#include "core/widgets/account/FormField.h"
#include "features/agent/contract/AgentContractScreen.h"
#include "features/agent/contract/SignedContractProvider.h"
#include "features/agent/settings/AgentSettingsScreen.h"
#include "features/onboarding/signup/SignupScreen.h"
#include "features/shared/account/DeleteAccountScreen.h"
#include "features/shared/terms/TermsViewerScreen.h"
#include "support/ClientFixture.h"
#include "support/TestServer.h"

#include "CoroSync.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// A form with only the name, e-mail and password typed.
SignupFields typed(const QString &name, const QString &email, const QString &password, const QString &agentCode = {})
{
    SignupFields fields;
    fields.name = name;
    fields.email = email;
    fields.password = password;
    fields.agentCode = agentCode;
    return fields;
}

// The client against a real local server (auth, REST, functions) over a fresh database.
class AccountFlowsTest : public ClientFixture {
protected:
    void SetUp() override
    {
        // The base fixture's setup runs before the server starts and the client is connected.
        ClientFixture::SetUp();
        m_server = std::make_unique<TestServer>();
        // to_regclass gives null for a missing table and coalesce turns that into '', so an empty
        // result means public.profiles is absent and the test is skipped.
        if (m_server->database().scalar("select coalesce(to_regclass('public.profiles')::text, '')").isEmpty()) {
            GTEST_SKIP() << "the server's schema has no profiles yet";
        }
        // An empty path gives the server's base URL; the anon key is made from the server's
        // configured secret.
        connectTo(m_server->url(QString()),
                  QString::fromLatin1(auth::Jwt::anonKey(m_server->app().config().jwtSecret)));
        m_root = std::make_unique<VeyApp>();
        m_root->resize(1000, 800);
        m_root->show();
    }
    void TearDown() override
    {
        // A skipped test has no root, so only the server and base fixture are released. Otherwise
        // the root goes first, then the base teardown, and the server last, so the UI and client
        // state are torn down while the server still runs.
        if (!m_root) {
            m_server.reset();
            ClientFixture::TearDown();
            return;
        }
        m_root.reset();
        ClientFixture::TearDown();
        m_server.reset();
    }

    // Polls for up to 10 s until the router's top widget has type Screen and no navigation is
    // under way. It returns the last cast result, which is null if the top widget never had that
    // type; callers assert on it.
    template <typename Screen>
    Screen *waitForScreen()
    {
        Screen *screen = nullptr;
        waitUntil([&] {
            screen = qobject_cast<Screen *>(m_root->routerView()->topWidget());
            return screen != nullptr && !routerProvider().isNavigating();
        }, 10000);
        return screen;
    }
    // True once the location matches exactly and navigation has settled, within 10 s.
    bool waitForLocation(const QString &location)
    {
        return waitUntil([&] { return routerProvider().currentLocation() == location && !routerProvider().isNavigating(); },
                         10000);
    }
    // column is pasted into the SQL as an expression such as p.role, and the value is cast to
    // text, so booleans read back as "false". The e-mail is placed between quotes as given.
    QString profileColumn(const QString &email, const QString &column)
    {
        return m_server->database().scalar(
            QStringLiteral("select %1::text from public.profiles p join auth.users u on u.id = p.id where u.email = '%2'")
                .arg(column, email)
                .toUtf8());
    }
    // Views the selected role's terms to the end and confirms them.
    static void acceptTerms(SignupScreen *form)
    {
        QTest::mouseClick(form->termsButton(), Qt::LeftButton);
        // The terms viewer is found as a child of the form once the terms button has been clicked.
        auto *viewer = form->findChild<TermsViewerScreen *>();
        ASSERT_NE(viewer, nullptr);
        QScrollBar *bar = viewer->scrollArea()->verticalScrollBar();
        // Waits until the text is long enough to scroll or the viewer already reports the end,
        // then moves to the end before confirming.
        waitUntil([&] { return bar->maximum() > 0 || viewer->endReached(); });
        bar->setValue(bar->maximum());
        QTest::mouseClick(viewer->confirmButton(), Qt::LeftButton);
        // An ASSERT in this void helper only leaves the helper; the calling test carries on.
        ASSERT_TRUE(waitUntil([&] { return form->termsAccepted(); }));
    }
    // Fills the territory, reads and ticks every step, and signs with the legal name.
    static void signThrough(AgentContractScreen *contract, const QString &territory)
    {
        // The other required fields must already be filled, since the main button has to be
        // enabled once the territory is typed.
        QTest::keyClicks(contract->field("territory"), territory);
        ASSERT_TRUE(contract->mainButton()->isEnabled()) << contract->blockerText().toStdString();
        // Each click moves one step, and index is used as that step's acknowledgement index. Where
        // a box appears, the button stays disabled until it is ticked. The loop ends when the flow
        // reaches signing.
        for (int index = 0; !contract->flow().onSigning(); ++index) {
            QTest::mouseClick(contract->mainButton(), Qt::LeftButton);
            if (QCheckBox *box = contract->acknowledgeBox(index)) {
                EXPECT_FALSE(contract->mainButton()->isEnabled());
                box->setChecked(true);
            }
        }
        EXPECT_FALSE(contract->mainButton()->isEnabled());
        // The signature typed is the legal name field's own text.
        QTest::keyClicks(contract->signatureField(), contract->field("legalName")->text());
        ASSERT_TRUE(contract->mainButton()->isEnabled()) << contract->blockerText().toStdString();
        QTest::mouseClick(contract->mainButton(), Qt::LeftButton);
    }
    // Signs up through the repository without the UI and leaves the account signed in, as the
    // later signOut calls show. Later sign-ins use the password first-pass-1.
    void signUpDirectly(const QString &email, PortalRole role)
    {
        runSync(authRepositoryProvider().signUp(std::nullopt, QStringLiteral("Pat Lee"), email, QStringLiteral("en"),
                                                QStringLiteral("first-pass-1"), role));
    }

    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<VeyApp> m_root;
};

} // namespace

TEST_F(AccountFlowsTest, SignUpCreatesTheProfileWithRoleAndLanguageAndOpensThePortal)
{
    // The locale set before sign-up is what the profile stores as preferred_language.
    runSync(localeProvider().setLocale(QStringLiteral("af")));
    routerProvider().push(QStringLiteral("/signup"));
    SignupScreen *form = waitForScreen<SignupScreen>();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->roleChip(PortalRole::Teacher), Qt::LeftButton);
    // The name and e-mail are padded and the agent code is blank; the checks below expect the
    // trimmed values.
    form->setFields(typed(QStringLiteral(" Thandi Mokoena "), QStringLiteral(" thandi@example.com "),
                          QStringLiteral("password-1"), QStringLiteral("  ")));
    acceptTerms(form);
    QTest::mouseClick(form->signupButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForLocation(QStringLiteral("/teacher")));
    EXPECT_EQ(profileColumn(QStringLiteral("thandi@example.com"), QStringLiteral("p.role")), QStringLiteral("teacher"));
    EXPECT_EQ(profileColumn(QStringLiteral("thandi@example.com"), QStringLiteral("p.preferred_language")),
              QStringLiteral("af"));
    EXPECT_EQ(profileColumn(QStringLiteral("thandi@example.com"), QStringLiteral("p.display_name")),
              QStringLiteral("Thandi Mokoena"));
}

TEST_F(AccountFlowsTest, AFailingProfileFunctionLeavesASignedInUserWhomTheRouterSendsToLogin)
{
    // Any new profile row is refused, so "agent-code-resolve" fails after the account exists.
    m_server->database().exec("create function public.refuse_profiles() returns trigger language plpgsql as "
                              "$$ begin raise exception 'refused'; end $$;"
                              "create trigger refuse_profiles before insert on public.profiles "
                              "for each row execute function public.refuse_profiles();");
    routerProvider().push(QStringLiteral("/signup"));
    SignupScreen *form = waitForScreen<SignupScreen>();
    ASSERT_NE(form, nullptr);
    form->setFields(typed(QStringLiteral("Sam"), QStringLiteral("sam@example.com"), QStringLiteral("password-1")));
    acceptTerms(form);
    QTest::mouseClick(form->signupButton(), Qt::LeftButton);
    // Waits for the form to stop being busy and show an error.
    ASSERT_TRUE(waitUntil([&] { return !form->isBusy() && !form->errorLine()->text().isEmpty(); }, 10000));
    EXPECT_EQ(form->errorLine()->text(), QStringLiteral("Something went wrong. Please try again."));
    // The account exists and is signed in even though its profile failed.
    EXPECT_TRUE(supabase().auth().currentSession().has_value());
    // Asking for a portal without a profile ends at /login.
    routerProvider().go(QStringLiteral("/student"));
    EXPECT_TRUE(waitForLocation(QStringLiteral("/login")));
}

TEST_F(AccountFlowsTest, ANewAgentReadsSignsAndGetsAProfileAndThePortal)
{
    routerProvider().push(QStringLiteral("/signup?role=agent"));
    SignupScreen *form = waitForScreen<SignupScreen>();
    ASSERT_NE(form, nullptr);
    // The role query preselects Agent.
    ASSERT_EQ(form->selectedRole(), PortalRole::Agent);
    // The agent code " ref42 " is expected back as REF42, and " 12345 " later as the bank account
    // number.
    form->setFields({QStringLiteral("Ava Agent"), QStringLiteral("ava@example.com"), QStringLiteral("password-1"),
                     QStringLiteral(" ref42 "), QStringLiteral(" 12345 "), QStringLiteral("ACH 1"), QStringLiteral("")});
    // There is no acceptTerms call here, since unaccepted terms do not block Agent.
    QTest::mouseClick(form->signupButton(), Qt::LeftButton);
    auto *contract = waitForScreen<AgentContractScreen>();
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/agent/contract"));
    ASSERT_TRUE(contract->pending().has_value());
    EXPECT_EQ(contract->pending()->agentCode, QStringLiteral("REF42"));
    // No profile row exists before the contract is signed.
    EXPECT_EQ(m_server->database().scalar("select count(*) from public.profiles"), QStringLiteral("0"))
        << "the agent's profile waits for the signed agreement";

    signThrough(contract, QStringLiteral("South Africa"));
    // On timeout, both failure texts are printed to show why.
    ASSERT_TRUE(waitUntil([&] { return contract->showsSignedView() && contract->isFinalized(); }, 10000))
        << contract->failureText().toStdString() << contract->finishFailure().toStdString();
    // Path sections 1 to 5 are compared: "/storage/v1/object/sign/signed-contracts/..." has an
    // empty section 0, so the object name and query are ignored.
    EXPECT_EQ(contract->pdfUrl().path().section(QLatin1Char('/'), 1, 5),
              QStringLiteral("storage/v1/object/sign/signed-contracts"));
    EXPECT_EQ(m_server->database().scalar("select count(*) from public.signed_contracts s join auth.users u"
                                          " on u.id = s.signer_id where u.email = 'ava@example.com'"),
              QStringLiteral("1"));
    EXPECT_EQ(profileColumn(QStringLiteral("ava@example.com"), QStringLiteral("p.role")), QStringLiteral("agent"));
    EXPECT_EQ(m_server->database().scalar("select bank_account_number from public.agents"), QStringLiteral("12345"));
    ASSERT_TRUE(contract->continueButton()->isVisible());
    QTest::mouseClick(contract->continueButton(), Qt::LeftButton);
    // Into the agent portal, whose onboarding gate sends a new agent who gave payout details at
    // sign-up on to the plans, never to the sign-in page of an account without a profile.
    EXPECT_TRUE(waitForLocation(QStringLiteral("/upgrade-plan"))) << routerProvider().currentLocation().toStdString();
}

TEST_F(AccountFlowsTest, AProfileThatFailsToFinishIsRetriedWithoutSigningAgain)
{
    // The same refusing trigger lets the contract be signed but stops the profile from being
    // created.
    m_server->database().exec("create function public.refuse_profiles() returns trigger language plpgsql as "
                              "$$ begin raise exception 'refused'; end $$;"
                              "create trigger refuse_profiles before insert on public.profiles "
                              "for each row execute function public.refuse_profiles();");
    routerProvider().push(QStringLiteral("/signup?role=agent"));
    SignupScreen *form = waitForScreen<SignupScreen>();
    ASSERT_NE(form, nullptr);
    // This time there is no agent code and no payout details.
    form->setFields({QStringLiteral("Ben Agent"), QStringLiteral("ben@example.com"), QStringLiteral("password-1"),
                     QString(), QString(), QString(), QString()});
    QTest::mouseClick(form->signupButton(), Qt::LeftButton);
    auto *contract = waitForScreen<AgentContractScreen>();
    ASSERT_NE(contract, nullptr);
    signThrough(contract, QStringLiteral("Lesotho"));
    // The retry button appears once finishing fails.
    ASSERT_TRUE(waitUntil([&] { return contract->retryButton()->isVisible(); }, 10000));
    EXPECT_FALSE(contract->finishFailure().isEmpty());
    EXPECT_FALSE(contract->continueButton()->isVisible()) << "no portal before the profile exists";
    EXPECT_TRUE(contract->viewPdfButton()->isVisible()) << "the signed agreement stays available";

    // Dropping the trigger lets the retry succeed. signed_contracts stays at one row, so the retry
    // does not sign again.
    m_server->database().exec("drop trigger refuse_profiles on public.profiles");
    QTest::mouseClick(contract->retryButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return contract->isFinalized(); }, 10000)) << contract->finishFailure().toStdString();
    EXPECT_TRUE(contract->continueButton()->isVisible());
    EXPECT_FALSE(contract->retryButton()->isVisible());
    EXPECT_EQ(m_server->database().scalar("select count(*) from public.signed_contracts"), QStringLiteral("1"));
    EXPECT_EQ(profileColumn(QStringLiteral("ben@example.com"), QStringLiteral("p.role")), QStringLiteral("agent"));
    // The reloads the new profile set off finish before the server goes away.
    EXPECT_TRUE(waitUntil([] {
        return !currentProfileProvider().value().isLoading() && !hasSignedAgentContractProvider().value().isLoading()
               && !routerProvider().isNavigating();
    }, 10000));
}

TEST_F(AccountFlowsTest, AnExistingAgentSignsFromSettingsAndSignsAgainKeepingTheFirstRecord)
{
    // The agent is created directly, so the contract screen starts without pending sign-up data.
    signUpDirectly(QStringLiteral("cleo@example.com"), PortalRole::Agent);
    // The provider must load first, and it reports no signed contract yet.
    ASSERT_TRUE(waitUntil([&] { return hasSignedAgentContractProvider().value().hasData(); }, 10000));
    EXPECT_FALSE(hasSignedAgentContractProvider().value().data());
    for (const QString &territory : {QStringLiteral("Botswana"), QStringLiteral("Namibia")}) {
        SCOPED_TRACE(territory.toStdString());
        // Each round reaches the contract screen from the settings page.
        routerProvider().go(QStringLiteral("/agent/settings"));
        routerProvider().push(QStringLiteral("/agent/contract"));
        auto *contract = waitForScreen<AgentContractScreen>();
        ASSERT_NE(contract, nullptr);
        EXPECT_FALSE(contract->pending().has_value());
        // Without pending sign-up data, the legal name and e-mail are typed by hand.
        QTest::keyClicks(contract->field("legalName"), QStringLiteral("Cleo Agent"));
        QTest::keyClicks(contract->field("email"), QStringLiteral("cleo@example.com"));
        signThrough(contract, territory);
        ASSERT_TRUE(waitUntil([&] { return contract->showsSignedView(); }, 10000)) << contract->failureText().toStdString();
        EXPECT_TRUE(contract->continueButton()->isVisible());
        EXPECT_FALSE(contract->retryButton()->isVisible());
        // Waits for the provider to see the new contract before the next round.
        ASSERT_TRUE(waitUntil([&] {
            const auto &state = hasSignedAgentContractProvider().value();
            return state.hasData() && state.data();
        }, 10000));
    }
    // Both signings are kept in signing order, so the second did not replace the first.
    EXPECT_EQ(m_server->database().scalar("select string_agg(territory, ',' order by signed_at) from public.signed_contracts"),
              QStringLiteral("Botswana,Namibia"));
    routerProvider().go(QStringLiteral("/agent/settings"));
    auto *settings = waitForScreen<AgentSettingsScreen>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(waitUntil([&] { return settings->showsSignedContract(); }, 10000));
    // Waits for reloads to finish so nothing is in flight at teardown.
    EXPECT_TRUE(waitUntil([] { return !currentProfileProvider().value().isLoading() && !routerProvider().isNavigating(); },
                          10000));
}

TEST_F(AccountFlowsTest, ForcedResetHoldsTheUserUntilANewPasswordClearsTheFlag)
{
    signUpDirectly(QStringLiteral("old@example.com"), PortalRole::Student);
    // Flags every profile; this account's is the only one.
    m_server->database().exec("update public.profiles set must_reset_password = true");
    runSync(authRepositoryProvider().signOut());
    // Signing out lands on the landing page.
    ASSERT_TRUE(waitForLocation(QStringLiteral("/")));

    routerProvider().push(QStringLiteral("/login"));
    LoginScreen *login = waitForScreen<LoginScreen>();
    ASSERT_NE(login, nullptr);
    login->emailField()->setText(QStringLiteral("old@example.com"));
    login->passwordField()->setText(QStringLiteral("first-pass-1"));
    QTest::mouseClick(login->loginButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForLocation(QStringLiteral("/reset-required")));
    // Trying to reach the portal while flagged sends the user back.
    routerProvider().go(QStringLiteral("/student"));
    ASSERT_TRUE(waitForLocation(QStringLiteral("/reset-required")));

    auto *reset = waitForScreen<ForcedPasswordResetScreen>();
    ASSERT_NE(reset, nullptr);
    reset->passwordField()->setText(QStringLiteral("second-pass-2"));
    reset->confirmationField()->setText(QStringLiteral("second-pass-2"));
    QTest::mouseClick(reset->submitButton(), Qt::LeftButton);
    // A matching new password reaches the portal and clears the flag.
    ASSERT_TRUE(waitForLocation(QStringLiteral("/student")));
    EXPECT_EQ(profileColumn(QStringLiteral("old@example.com"), QStringLiteral("p.must_reset_password")),
              QStringLiteral("false"));
    runSync(authRepositoryProvider().signOut());
    // This sign-in must succeed. runSync throws on an AuthError, as the deletion test relies on,
    // so a failure would fail the test.
    runSync(authRepositoryProvider().signInWithPassword(QStringLiteral("old@example.com"),
                                                        QStringLiteral("second-pass-2")));
}

TEST_F(AccountFlowsTest, DeleteAccountRemovesItSignsOutAndReturnsToTheLandingPage)
{
    signUpDirectly(QStringLiteral("gone@example.com"), PortalRole::Parent);
    routerProvider().push(QStringLiteral("/delete-account"));
    auto *screen = waitForScreen<DeleteAccountScreen>();
    ASSERT_NE(screen, nullptr);
    // The typed word "delete" confirms the deletion.
    QTest::keyClicks(screen->confirmationField(), QStringLiteral("delete"));
    QTest::mouseClick(screen->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForLocation(QStringLiteral("/")));
    EXPECT_FALSE(supabase().auth().currentSession().has_value());
    EXPECT_EQ(m_server->database().scalar("select count(*) from auth.users where email = 'gone@example.com'"),
              QStringLiteral("0"));
    // The old credentials no longer sign in.
    EXPECT_THROW(runSync(authRepositoryProvider().signInWithPassword(QStringLiteral("gone@example.com"),
                                                                     QStringLiteral("first-pass-1"))),
                 AuthError);
}
