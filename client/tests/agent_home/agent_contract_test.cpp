/*
 * Checks the agent contract wizard in two layers. ContractFlow alone is exercised for its step
 * rules: details need a name, a territory and a well-formed email; each reading section needs its
 * tick; and the signature must match the legal name. AgentContractScreen is then driven through
 * its fields and main button in test-run mode, with no reachable backend. Those tests check the
 * localized explanation shown while the button is disabled, the prefill from a pending signup, and
 * that signing there only shows a notice and stays on the signing step.
 */
#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/agent/contract/AgentContractScreen.h"
#include "features/agent/contract/data/ContractFlow.h"
#include "support/PortalHomeTesting.h"

#include "CoroSync.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

namespace {

ContractFlow::Details details(const char *name, const char *email, const char *territory)
{
    // Designated initializers must follow the declaration order of Details; phone and address are
    // left empty because none of these cases need them.
    return {.legalName = QString::fromUtf8(name), .email = QString::fromUtf8(email), .phone = {}, .address = {},
            .territory = QString::fromUtf8(territory)};
}

} // namespace

TEST(ContractFlow, TheDetailsStepNeedsANameAnEmailAndATerritory)
{
    using B = ContractFlow::Blocker;
    struct Case {
        ContractFlow::Details details;
        B blocker;
    };
    // Surrounding spaces are accepted, so trimming comes before the checks. A one-word name like
    // "Ava" and a one-letter territory fail as Details. Email fails on its own only once the other
    // fields pass, for example when there is no @ or no dot after it.
    const Case cases[] = {
        {details("Ava Agent", "ava@example.com", "South Africa"), B::None},
        {details("  Ava Agent ", " ava@example.com ", " Lesotho "), B::None},
        {details("", "ava@example.com", "South Africa"), B::Details},
        {details("Ava", "ava@example.com", "South Africa"), B::Details}, // too short to sign with
        {details("Ava Agent", "", "South Africa"), B::Details},
        {details("Ava Agent", "ava@example.com", "   "), B::Details},
        {details("Ava Agent", "ava@example.com", "Z"), B::Details},
        {details("Ava Agent", "ava.example.com", "South Africa"), B::Email},
        {details("Ava Agent", "ava@example", "South Africa"), B::Email},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.details.legalName.toStdString() + "|" + c.details.email.toStdString() + "|" +
                     c.details.territory.toStdString());
        ContractFlow flow(6);
        flow.details = c.details;
        EXPECT_EQ(flow.blocker(), c.blocker);
        // next() advances only when there is no blocker, so its result mirrors the expected
        // blocker.
        EXPECT_EQ(flow.next(), c.blocker == B::None);
    }
}

TEST(ContractFlow, EachReadingStepWaitsForItsTickAndTheSignatureForTheLegalName)
{
    // Six reading sections give 8 steps: details, six readings and the signing step.
    ContractFlow flow(6);
    EXPECT_EQ(flow.stepCount(), 8);
    flow.details = details("Ava van der Merwe", "ava@example.com", "South Africa");
    ASSERT_TRUE(flow.next());
    // setAcknowledged takes the step number, from 1 to 6, while readingIndex is zero-based, so
    // step 1 is reading 0.
    for (int step = 1; step <= 6; ++step) {
        EXPECT_EQ(flow.readingIndex(), step - 1);
        EXPECT_EQ(flow.blocker(), ContractFlow::Blocker::Acknowledge);
        EXPECT_FALSE(flow.next());
        flow.setAcknowledged(step, true);
        flow.setAcknowledged(step, false); // unticking disables it again
        EXPECT_FALSE(flow.canContinue());
        flow.setAcknowledged(step, true);
        ASSERT_TRUE(flow.next());
    }
    ASSERT_TRUE(flow.onSigning());
    EXPECT_TRUE(flow.isAcknowledged(3)) << "ticks survive moving on";
    struct Case {
        const char *signature;
        bool signs;
    };
    // Matching ignores case and extra spaces. A partial name, or the right surname with another
    // first name, does not sign.
    const Case cases[] = {{"", false}, {"Ava", false}, {"Ava van der", false}, {"Eve van der Merwe", false},
                          {"Ava van der Merwe", true}, {"  ava  VAN der merwe ", true}};
    for (const Case &c : cases) {
        flow.signature = QString::fromUtf8(c.signature);
        EXPECT_EQ(flow.canContinue(), c.signs) << c.signature;
    }
    EXPECT_FALSE(flow.next()) << "the signing step is the last";
}

namespace {

// The screen without anyone signed in (a test run): nothing reaches the backend.
class AgentContractScreenTest : public ClientFixture {
protected:
    // Connects to a local address where the screen is not expected to reach any service, and
    // switches on test-run mode before any screen is built.
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
        testRunActiveProvider().activate();
    }
    void TearDown() override
    {
        // The screen is destroyed before the windows are closed and the fixture is torn down.
        screen.reset();
        closeTopLevels();
        ClientFixture::TearDown();
    }
    void open(std::optional<PendingAgentSignup> pending = std::nullopt)
    {
        // Assigning a new screen destroys any earlier one, so a test can open the screen twice.
        screen = std::make_unique<AgentContractScreen>(std::move(pending));
        screen->resize(800, 900);
        screen->show();
    }
    std::unique_ptr<AgentContractScreen> screen;
};

} // namespace

TEST_F(AgentContractScreenTest, ADisabledButtonSaysWhyInTheLanguageOfTheScreen)
{
    open();
    EXPECT_EQ(screen->blockerText(), QStringLiteral("Fill in your full legal name, email and territory to continue."));
    EXPECT_FALSE(screen->mainButton()->isEnabled());
    QTest::keyClicks(screen->field("legalName"), QStringLiteral("Ava Agent"));
    QTest::keyClicks(screen->field("email"), QStringLiteral("ava@"));
    QTest::keyClicks(screen->field("territory"), QStringLiteral("Lesotho"));
    EXPECT_EQ(screen->blockerText(), QStringLiteral("Enter a valid email address."));
    QTest::keyClicks(screen->field("email"), QStringLiteral("example.com"));
    EXPECT_TRUE(screen->mainButton()->isEnabled());
    EXPECT_TRUE(screen->blockerText().isEmpty());
    QTest::mouseClick(screen->mainButton(), Qt::LeftButton);
    EXPECT_TRUE(showsText(screen.get(), QStringLiteral("Step 2 of 8")));
    EXPECT_EQ(screen->blockerText(), QStringLiteral("Tick the box above to confirm that you have read these sections."));

    // A screen built after the locale changes shows the Zulu text. The locale is set back to
    // English at the end so later tests read English.
    runSync(localeProvider().setLocale(QStringLiteral("zu")));
    open();
    EXPECT_EQ(screen->blockerText(),
              QStringLiteral("Faka igama lakho eliphelele elisemthethweni, i-imeyili nendawo ukuze uqhubeke."));
    runSync(localeProvider().setLocale(QStringLiteral("en")));
}

TEST_F(AgentContractScreenTest, SigningInATestRunShowsTheNoticeAndStaysOnTheSigningStep)
{
    PendingAgentSignup pending;
    pending.displayName = QStringLiteral(" Ava Agent ");
    pending.email = QStringLiteral("ava@example.com");
    open(pending);
    // The pending display name is trimmed before it fills the legal name field.
    EXPECT_EQ(screen->field("legalName")->text(), QStringLiteral("Ava Agent"));
    EXPECT_EQ(screen->field("email")->text(), QStringLiteral("ava@example.com"));
    QTest::keyClicks(screen->field("territory"), QStringLiteral("South Africa"));
    QTest::mouseClick(screen->mainButton(), Qt::LeftButton);
    // acknowledgeBox is zero-based. Each tick is followed by a click that moves to the next
    // reading, and the sixth click reaches signing.
    for (int index = 0; index < 6; ++index) {
        screen->acknowledgeBox(index)->setChecked(true);
        QTest::mouseClick(screen->mainButton(), Qt::LeftButton);
    }
    ASSERT_TRUE(screen->flow().onSigning());
    QTest::keyClicks(screen->signatureField(), QStringLiteral("Ava Agen"));
    EXPECT_EQ(screen->blockerText(),
              QStringLiteral("To sign, type your legal name exactly as you entered it: Ava Agent"));
    // Appending "t" completes "Ava Agent", which matches the legal name and enables the button.
    QTest::keyClicks(screen->signatureField(), QStringLiteral("t"));
    ASSERT_TRUE(screen->mainButton()->isEnabled());
    EXPECT_EQ(screen->mainButton()->text(), QStringLiteral("Execute Agreement"));
    QTest::mouseClick(screen->mainButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] {
        // Searches the whole window rather than the screen, because the notice bar may sit outside
        // the screen widget.
        for (auto *bar : screen->window()->findChildren<widgets::MessageBar *>()) {
            if (bar->text().contains(QStringLiteral("test-run mode"))) {
                return true;
            }
        }
        return false;
    }));
    EXPECT_FALSE(screen->showsSignedView());
    EXPECT_TRUE(screen->flow().onSigning());
    EXPECT_TRUE(screen->failureText().isEmpty());
}
