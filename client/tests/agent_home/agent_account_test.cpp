// The agent's "Manage account" screen (payout details) against a real server.
#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "core/widgets/account/FormField.h"
#include "features/agent/account/AgentBankDetailsScreen.h"
#include "features/agent/account/content/AgentBankDetailsContent.h"
#include "features/agent/account/data/AgentPayout.h"
#include "support/ContentLanguages.h"
#include "support/PortalHomeTesting.h"
#include "support/TestServer.h"

#include "CoroSync.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

// The banner shows only when the gate is required, the details are not yet submitted and the tier
// is below Platinum. Free and Gold show it; Platinum, saved details or no gate hide it.
TEST(AgentPayout, TheOnboardingBannerShowsUntilThePayoutDetailsAreSaved)
{
    struct Case {
        bool gate;
        bool saved;
        SubscriptionTier tier;
        bool banner;
    };
    const Case cases[] = {
        {true, false, SubscriptionTier::Free, true},      {true, false, SubscriptionTier::Gold, true},
        {true, false, SubscriptionTier::Platinum, false}, {true, true, SubscriptionTier::Free, false},
        {false, false, SubscriptionTier::Free, false},
    };
    for (const Case &c : cases) {
        AgentPayout payout;
        payout.onboardingGateRequired = c.gate;
        payout.onboardingTaxSubmitted = c.saved;
        EXPECT_EQ(showsOnboardingBanner(payout, c.tier), c.banner) << c.gate << c.saved << int(c.tier);
    }
    // is_us_citizen is read as an optional value. An explicit false is kept as false, and an
    // absent key gives nullopt.
    const AgentPayout read = AgentPayout::fromJson(QJsonObject{{"bank_account_number", "123"}, {"is_us_citizen", false}});
    EXPECT_EQ(read.bankAccountNumber, QStringLiteral("123"));
    EXPECT_EQ(read.isUsCitizen, std::optional<bool>(false));
    EXPECT_FALSE(AgentPayout::fromJson({}).isUsCitizen.has_value());
}

TEST(AgentBankDetailsContent, EveryLanguageHasEveryTextTranslated)
{
    using Field = QString AgentBankDetailsContent::*;
    // The translatable fields of the bank details screen. A field not listed here goes unchecked.
    const Field fields[] = {&AgentBankDetailsContent::title,          &AgentBankDetailsContent::payoutHeading,
                            &AgentBankDetailsContent::payoutExplainer, &AgentBankDetailsContent::bankLabel,
                            &AgentBankDetailsContent::routingLabel,    &AgentBankDetailsContent::taxNumberLabel,
                            &AgentBankDetailsContent::saved,           &AgentBankDetailsContent::save,
                            &AgentBankDetailsContent::loadFailed,      &AgentBankDetailsContent::saveFailed,
                            &AgentBankDetailsContent::onboardingTitle, &AgentBankDetailsContent::onboardingBody};
    const auto &content = agentBankDetailsContent();
    const AgentBankDetailsContent &english = content.at(QStringLiteral("en"));
    // The language list, the placeholder extraction and the must-differ rule all come from the
    // shared ContentLanguages support, so every content table is held to the same rule.
    for (std::string_view language : kContentLanguages) {
        const QString code = QString::fromLatin1(language.data(), qsizetype(language.size()));
        ASSERT_TRUE(content.contains(code)) << language;
        for (const Field field : fields) {
            const std::string text = (content.at(code).*field).toStdString();
            const std::string original = (english.*field).toStdString();
            EXPECT_FALSE(QString::fromStdString(text).trimmed().isEmpty()) << language;
            // Each translation must carry the same placeholders as the English text.
            EXPECT_EQ(placeholders(text), placeholders(original)) << language << ": " << text;
            if (mustDifferFromEnglish(language, original)) {
                EXPECT_NE(text, original) << language;
            }
        }
    }
}

namespace {

class AgentAccountTest : public ClientFixture {
protected:
    // The client fixture is set up first, then a fresh server. The client connects with an
    // anonymous key derived from that server's JWT secret. An auth account is created through the
    // client, and its user id is kept in `me`.
    void SetUp() override
    {
        ClientFixture::SetUp();
        server = std::make_unique<TestServer>();
        connectTo(server->url(QString()), QString::fromLatin1(auth::Jwt::anonKey(server->app().config().jwtSecret)));
        runSync(authRepositoryProvider().createAuthAccount(QStringLiteral("nia@example.com"),
                                                           QStringLiteral("secret-pass-1")));
        me = *currentUserIdProvider().value();
    }
    // Teardown runs in reverse: the screen and top-level windows go while the client is still
    // connected, and the server is stopped last.
    void TearDown() override
    {
        screen.reset();
        closeTopLevels();
        ClientFixture::TearDown();
        server.reset();
    }
    // Runs raw SQL. Callers splice ids into the text with arg(), so statements must only receive
    // known values.
    void sql(const QString &statement) const { server->database().exec(statement.toUtf8()); }
    // Reads one agents column for `me`, cast to text, so booleans compare as "true" and "false".
    QString agentColumn(const char *column) const
    {
        return server->database().scalar(
            QStringLiteral("select %1::text from public.agents where id = '%2'").arg(QLatin1String(column), me).toUtf8());
    }
    // A new agent (still owing the payout details) on `tier`, who once said they are a US citizen.
    void becomeNewAgent(const QString &tier)
    {
        // Both rows go in one statement. tax_number 'T-1' and is_us_citizen true let the tests
        // check that the form is prefilled and that the citizenship answer survives a save.
        sql(QStringLiteral("insert into public.profiles (id, role, display_name, tier) values ('%1', 'agent', 'Nia', "
                           "'%2'); insert into public.agents (id, onboarding_gate_required, onboarding_tax_submitted, "
                           "is_us_citizen, tax_number) values ('%1', true, false, true, 'T-1')")
                .arg(me, tier));
        // Refreshes and awaits the current profile, so the router's gates and the screen see the
        // new agent.
        currentProfileProvider().invalidate();
        ASSERT_TRUE(waitUntil([] {
            const auto &profile = currentProfileProvider().value();
            return profile.hasData() && profile.data().has_value();
        }, 10000));
    }
    void open()
    {
        // The screen is built standalone, outside the router, and open() returns only once its
        // first load has finished.
        screen = std::make_unique<AgentBankDetailsScreen>();
        screen->resize(700, 900);
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }, 10000));
    }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<AgentBankDetailsScreen> screen;
    QString me;
};

} // namespace

TEST_F(AgentAccountTest, ANewAgentSavesThePayoutDetailsAndGoesOnToThePlans)
{
    becomeNewAgent(QStringLiteral("free"));
    routerProvider().go(QStringLiteral("/agent"));
    // The onboarding gate redirects /agent to the account screen while the payout details are
    // missing.
    ASSERT_TRUE(settledOn(QStringLiteral("/agent/account"))) << "the onboarding gate keeps a new agent here";
    open();
    EXPECT_TRUE(screen->showsOnboardingBanner());
    EXPECT_TRUE(showsText(screen.get(), QStringLiteral("One more step to finish signing up")));
    EXPECT_EQ(screen->taxNumberField()->text(), QStringLiteral("T-1"));
    // The surrounding spaces are typed on purpose; the stored bank number is checked below without
    // them.
    QTest::keyClicks(screen->bankField()->edit(), QStringLiteral(" 62012345678 "));
    QTest::keyClicks(screen->routingField()->edit(), QStringLiteral("SWIFT FIRNZAJJ"));
    click(screen->saveButton());
    // Saving while the gate is pending sends the agent on to the plans.
    EXPECT_TRUE(settledOn(QStringLiteral("/upgrade-plan")));
    EXPECT_EQ(agentColumn("bank_account_number"), QStringLiteral("62012345678"));
    EXPECT_EQ(agentColumn("ach_details"), QStringLiteral("SWIFT FIRNZAJJ"));
    EXPECT_EQ(agentColumn("onboarding_tax_submitted"), QStringLiteral("true"));
    EXPECT_EQ(agentColumn("is_us_citizen"), QStringLiteral("true")) << "the citizenship choice is kept";
    routerProvider().go(QStringLiteral("/agent"));
    EXPECT_TRUE(settledOn(QStringLiteral("/upgrade-plan"))) << "with the details saved the plans come next";
}

TEST_F(AgentAccountTest, APlatinumAgentHasNoBannerAndSeesSaved)
{
    becomeNewAgent(QStringLiteral("platinum"));
    open();
    EXPECT_FALSE(screen->showsOnboardingBanner());
    // Platinum sees no banner, so saving stays on this screen and shows the success line instead.
    QTest::keyClicks(screen->bankField()->edit(), QStringLiteral("1"));
    click(screen->saveButton());
    // If the wait times out, the failure text is printed to explain why.
    ASSERT_TRUE(waitUntil([&] { return !screen->successText().isEmpty(); }, 10000)) << screen->failureText().toStdString();
    EXPECT_EQ(screen->successText(), QStringLiteral("Saved!"));
    EXPECT_EQ(agentColumn("bank_account_number"), QStringLiteral("1"));
}

TEST_F(AgentAccountTest, ARefusedSaveShowsTheReasonAndKeepsWhatWasTyped)
{
    // Signed in without an agent record: the procedure refuses.
    sql(QStringLiteral("insert into public.profiles (id, role, display_name) values ('%1', 'teacher', 'Nia')").arg(me));
    open();
    QTest::keyClicks(screen->bankField()->edit(), QStringLiteral("999"));
    click(screen->saveButton());
    ASSERT_TRUE(waitUntil([&] { return !screen->failureText().isEmpty(); }, 10000));
    // The backend's reason follows the screen's own "Could not save: " prefix.
    EXPECT_EQ(screen->failureText(), QStringLiteral("Could not save: This account has no agent record."));
    // After a refusal, the typed value stays and the button is enabled again, so the agent can
    // retry.
    EXPECT_EQ(screen->bankField()->text(), QStringLiteral("999"));
    EXPECT_TRUE(screen->saveButton()->isEnabled());
}

TEST(AgentPayout, ACompletedFormIsSentWithTheContentTypeOfItsName)
{
    // The content type follows the file extension regardless of case. An unrecognised extension
    // such as .tiff falls back to application/octet-stream.
    const std::pair<const char *, const char *> cases[] = {
        {"w8ben.pdf", "application/pdf"}, {"SCAN.PDF", "application/pdf"}, {"form.png", "image/png"},
        {"form.JPG", "image/jpeg"},       {"form.jpeg", "image/jpeg"},    {"form.tiff", "application/octet-stream"},
    };
    for (const auto &[name, type] : cases) {
        EXPECT_EQ(taxFormContentType(QString::fromLatin1(name)), QString::fromLatin1(type)) << name;
    }
    // A US citizen gets the 1099-NEC form, and everyone else the W-8BEN.
    EXPECT_TRUE(taxFormAddress(true).toString().endsWith(QLatin1String("f1099nec.pdf")));
    EXPECT_TRUE(taxFormAddress(false).toString().endsWith(QLatin1String("fw8ben.pdf")));
}

TEST_F(AgentAccountTest, AGoldAgentSeesTheCodeLockedAndNoSaveButton)
{
    becomeNewAgent(QStringLiteral("gold"));
    open();
    // Below Platinum the code field is locked, its save button hidden, and a note names the
    // current tier.
    EXPECT_FALSE(screen->codeField()->isEnabled());
    EXPECT_TRUE(screen->saveCodeButton()->isHidden());
    EXPECT_EQ(screen->codeNote()->text(),
              QStringLiteral("Platinum tier lets you customize this code — you're currently on Gold."));
}

TEST_F(AgentAccountTest, APlatinumAgentChangesTheCodeInCapitals)
{
    becomeNewAgent(QStringLiteral("platinum"));
    open();
    ASSERT_TRUE(screen->codeField()->isEnabled());
    screen->codeField()->edit()->clear();
    QTest::keyClicks(screen->codeField()->edit(), QStringLiteral("nia2024"));
    // Lower-case input is turned into capitals as it is typed.
    EXPECT_EQ(screen->codeField()->text(), QStringLiteral("NIA2024"));
    click(screen->saveCodeButton());
    ASSERT_TRUE(waitUntil([&] { return !screen->codeLine().isEmpty(); }, 10000));
    EXPECT_EQ(screen->codeLine(), QStringLiteral("Code updated!"));
    EXPECT_EQ(server->database().scalar(QStringLiteral("select unique_code from public.profiles where id = '%1'")
                                            .arg(me)
                                            .toUtf8()),
              QStringLiteral("NIA2024"));
    // The database's refusal reads alone.
    screen->codeField()->edit()->clear();
    // "ab" is too short, and the database's refusal is shown as is, with no prefix.
    QTest::keyClicks(screen->codeField()->edit(), QStringLiteral("ab"));
    click(screen->saveCodeButton());
    // The wait ends only once the line has moved on from the earlier success message.
    ASSERT_TRUE(waitUntil([&] { return screen->codeLine() != QLatin1String("Code updated!") && !screen->codeLine().isEmpty(); },
                          10000));
    EXPECT_EQ(screen->codeLine(), QStringLiteral("Use 4 to 20 letters and numbers."));
}

TEST_F(AgentAccountTest, TheTaxFormFollowsTheCitizenshipAnswerAndIsSentBack)
{
    becomeNewAgent(QStringLiteral("free"));
    // Clearing the citizenship answer leaves no form to offer, so the download button starts
    // disabled.
    sql(QStringLiteral("update public.agents set is_us_citizen = null where id = '%1'").arg(me));
    open();
    EXPECT_FALSE(screen->downloadButton()->isEnabled());
    click(screen->citizenButton(true));
    EXPECT_TRUE(screen->downloadButton()->isEnabled());
    EXPECT_EQ(screen->downloadButton()->text(), QStringLiteral("Download 1099-NEC form"));
    click(screen->citizenButton(false));
    EXPECT_EQ(screen->downloadButton()->text(), QStringLiteral("Download W-8BEN form"));
    click(screen->citizenButton(false)); // tapping the chosen answer clears it
    EXPECT_FALSE(screen->downloadButton()->isEnabled());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("W8BEN-SIGNED.PDF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are arbitrary; only the file's name decides the content type sent.
    file.write("%PDF-1.7 completed form");
    file.close();
    // sendForm is awaited directly with a prepared file rather than going through a file dialog.
    runSync(screen->sendForm(path));
    EXPECT_EQ(screen->formLine(), QStringLiteral("Sent! We'll review it and confirm once it's on file."));
    // The stored filename keeps its original case, and the content type comes from the upper-case
    // .PDF extension.
    EXPECT_EQ(server->database().scalar("select filename || ' ' || content_type from public.tax_form_submissions"),
              QStringLiteral("W8BEN-SIGNED.PDF application/pdf"));
}
