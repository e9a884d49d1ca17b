/*
 * Runs the suggestions repository and screen against a real backend, with users signed in through
 * SignedInServerFixture, and reads the suggestions table with SQL to see what was stored. A stored
 * row must hold the trimmed message and the sender's id. Blank text, over-long text and a send
 * without an account must all leave the table empty.
 */
#include "features/shared/suggestions_box/SuggestionsBoxScreen.h"
#include "features/shared/suggestions_box/data/SuggestionsRepository.h"

#include "core/supabase/BackendError.h"
#include "core/widgets/kit/ErrorLine.h"
#include "support/SignedInServerFixture.h"

#include "CoroSync.h"

#include <QPlainTextEdit>

using namespace lumivra;
using namespace lumivra::testing;

class SuggestionsAgainstServer : public SignedInServerFixture {};

TEST_F(SuggestionsAgainstServer, ASignedInUsersSuggestionIsStoredTrimmedWithItsSender)
{
    // signUp leaves this user signed in, and the submit below relies on that to record a sender.
    const Profile parent = signUp(QStringLiteral("Pat"), QStringLiteral("pat@example.test"), PortalRole::Parent);
    ASSERT_FALSE(parent.id.isEmpty());
    runSync(suggestionsRepositoryProvider().submit(QStringLiteral("  A dark theme for evenings  ")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from suggestions")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select message from suggestions")), QStringLiteral("A dark theme for evenings"));
    // sender_id is cast to text so it can be compared with the profile's id string.
    EXPECT_EQ(scalar(QStringLiteral("select sender_id::text from suggestions")), parent.id);
}

TEST_F(SuggestionsAgainstServer, BlankAndRefusedSuggestionsStoreNothing)
{
    signUp(QStringLiteral("Pat"), QStringLiteral("pat@example.test"), PortalRole::Teacher);
    // Blank text fails on the client with invalid_argument before any request is made.
    EXPECT_THROW(runSync(suggestionsRepositoryProvider().submit(QStringLiteral(" \n "))), std::invalid_argument);
    // The server's own limit, refused with its reason.
    try {
        // 6000 characters is over the server's limit, so this call must throw BackendError;
        // reaching the next line means the server accepted it.
        runSync(suggestionsRepositoryProvider().submit(QString(6000, QLatin1Char('x'))));
        ADD_FAILURE() << "a suggestion over the server's limit was accepted";
    } catch (const BackendError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("The suggestion is too long."));
        // The refusal must carry a client-error status, from 400 to 499.
        EXPECT_GE(error.status(), 400);
        EXPECT_LT(error.status(), 500);
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from suggestions")), QStringLiteral("0"));
}

TEST_F(SuggestionsAgainstServer, WithoutAnAccountTheServerRefusesAndTheScreenSaysWhy)
{
    // No signUp here, so the send runs without an account.
    SuggestionsBoxScreen screen;
    screen.show();
    screen.messageField()->setPlainText(QStringLiteral("More games"));
    runSync(screen.send());
    EXPECT_FALSE(screen.errorLine()->isHidden());
    // Only the presence of a reason is checked, not its wording.
    EXPECT_FALSE(screen.errorLine()->text().trimmed().isEmpty());
    EXPECT_EQ(screen.messageField()->toPlainText(), QStringLiteral("More games"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from suggestions")), QStringLiteral("0"));
}

TEST_F(SuggestionsAgainstServer, TheScreenSendsAndClearsTheField)
{
    signUp(QStringLiteral("Sam"), QStringLiteral("sam@example.test"), PortalRole::Student);
    SuggestionsBoxScreen screen;
    screen.show();
    screen.messageField()->setPlainText(QStringLiteral("Longer reading lessons"));
    runSync(screen.send());
    EXPECT_TRUE(screen.errorLine()->isHidden());
    EXPECT_TRUE(screen.messageField()->toPlainText().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select message from suggestions")), QStringLiteral("Longer reading lessons"));
}
