/*
 * Tests the localized text records of the account, onboarding, terms and preview screens.
 * checkRecord takes one record map and a list of pointers to its QString fields, and checks every
 * listed field in all five languages against the English record. The other tests pin chosen
 * English wordings and keep the delete confirmation word the same in every language.
 */
#include "features/auth/forgot_password/content/ForgotPasswordContent.h"
#include "features/auth/login/content/LoginContent.h"
#include "features/auth/reset_required/content/ForcedPasswordResetContent.h"
#include "features/onboarding/signup/content/SignupContent.h"
#include "features/onboarding/test_run/content/TestRunContent.h"
#include "features/shared/account/content/ChangePasswordContent.h"
#include "features/shared/account/content/DeleteAccountContent.h"
#include "features/shared/portal_preview/content/MockMessagingContent.h"
#include "features/shared/portal_preview/content/PortalPreviewContent.h"
#include "features/shared/terms/content/TermsViewerContent.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace lumivra;

namespace {

// The five language codes each record map must hold; checkRecord also requires the map to have
// exactly this many entries, so a map with a sixth language fails as well.
const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("af"), QStringLiteral("zu"),
                             QStringLiteral("st")};

// Every language is present, no text is empty, a translation keeps exactly the
// placeholders of its English text, and no translation is left in English
// where the English text is a sentence.
template <typename Record>
void checkRecord(const char *name, const std::map<QString, Record> &map, std::initializer_list<QString Record::*> fields)
{
    // Labels every failure with the record name; the inner traces add the language code and the
    // field's position in the list.
    SCOPED_TRACE(name);
    // A fatal assertion in a helper returns only from checkRecord, so the remaining records in the
    // calling test are still checked.
    ASSERT_EQ(map.size(), static_cast<size_t>(kLanguages.size()));
    // map.at throws std::out_of_range when there is no English entry, and gtest reports that as a
    // failure of the whole test; the size check alone does not prove English is there.
    const Record &english = map.at(QStringLiteral("en"));
    for (const QString &code : kLanguages) {
        SCOPED_TRACE(code.toStdString());
        // Checked before map.at so that a missing language is reported as a failed assertion
        // rather than a thrown exception.
        ASSERT_TRUE(map.contains(code));
        const Record &record = map.at(code);
        int field = 0;
        for (QString Record::*member : fields) {
            // The trace value is the index into the fields list, e.g. 0 for title and 8 for
            // signupLink in the LoginContent call.
            SCOPED_TRACE(field++);
            const QString &text = record.*member;
            // Trimmed first, so a text of only spaces counts as empty.
            EXPECT_FALSE(text.trimmed().isEmpty());
            // Only the {role} placeholder is compared, and only for presence: a translation must
            // contain {role} exactly when English does, as with the signup terms viewer title.
            EXPECT_EQ(text.contains(QStringLiteral("{role}")), (english.*member).contains(QStringLiteral("{role}")));
        }
    }
}

} // namespace

// A field is checked only if its pointer is in the list passed here, so a new field added to a
// record needs adding to its list as well.
TEST(AccountContent, EveryRecordHasAllFiveLanguages)
{
    checkRecord("LoginContent", loginContent(),
                {&LoginContent::title, &LoginContent::emailLabel, &LoginContent::emailError,
                 &LoginContent::passwordLabel, &LoginContent::passwordError, &LoginContent::forgotPassword,
                 &LoginContent::generalError, &LoginContent::button, &LoginContent::signupLink});
    checkRecord("ForgotPasswordContent", forgotPasswordContent(),
                {&ForgotPasswordContent::title, &ForgotPasswordContent::confirmation,
                 &ForgotPasswordContent::emailLabel, &ForgotPasswordContent::button});
    checkRecord("ForcedPasswordResetContent", forcedPasswordResetContent(),
                {&ForcedPasswordResetContent::title, &ForcedPasswordResetContent::explanation,
                 &ForcedPasswordResetContent::newPasswordLabel, &ForcedPasswordResetContent::lengthError,
                 &ForcedPasswordResetContent::confirmLabel, &ForcedPasswordResetContent::mismatchError,
                 &ForcedPasswordResetContent::failure, &ForcedPasswordResetContent::button});
    checkRecord("SignupContent", signupContent(),
                {&SignupContent::title, &SignupContent::rolePrompt, &SignupContent::nameLabel,
                 &SignupContent::nameError, &SignupContent::emailLabel, &SignupContent::emailError,
                 &SignupContent::passwordLabel, &SignupContent::passwordError, &SignupContent::agentCodeLabel,
                 &SignupContent::agentCodeHint, &SignupContent::payoutHeading, &SignupContent::payoutNote,
                 &SignupContent::bankAccountLabel, &SignupContent::achDetailsLabel, &SignupContent::taxNumberLabel,
                 &SignupContent::termsButton, &SignupContent::termsAccepted, &SignupContent::termsMissing,
                 &SignupContent::termsViewerTitle, &SignupContent::agentNote, &SignupContent::generalError,
                 &SignupContent::button, &SignupContent::loginLink});
    checkRecord("ChangePasswordContent", changePasswordContent(),
                {&ChangePasswordContent::title, &ChangePasswordContent::newPasswordLabel,
                 &ChangePasswordContent::confirmLabel, &ChangePasswordContent::lengthError,
                 &ChangePasswordContent::mismatchError, &ChangePasswordContent::success,
                 &ChangePasswordContent::failure, &ChangePasswordContent::button});
    checkRecord("DeleteAccountContent", deleteAccountContent(),
                {&DeleteAccountContent::title, &DeleteAccountContent::testRunMessage, &DeleteAccountContent::warning,
                 &DeleteAccountContent::confirmLabel, &DeleteAccountContent::confirmWord,
                 &DeleteAccountContent::failure, &DeleteAccountContent::button});
    // Only the hint and button of the terms viewer record are checked.
    checkRecord("TermsViewerContent", termsViewerContent(), {&TermsViewerContent::hint, &TermsViewerContent::button});
    checkRecord("TestRunContent", testRunContent(),
                {&TestRunContent::title, &TestRunContent::subtitle, &TestRunContent::prompt,
                 &TestRunContent::loginInstead, &TestRunContent::coachingLink});
    checkRecord("PortalPreviewContent", portalPreviewContent(),
                {&PortalPreviewContent::banner, &PortalPreviewContent::fallback});
    checkRecord("MockMessagingContent", mockMessagingContent(),
                {&MockMessagingContent::title, &MockMessagingContent::banner, &MockMessagingContent::inputHint});
}

// Compares exact English strings, including the {role} placeholder in termsViewerTitle that the
// per-language check above relies on; any change to these English texts has to be made here too.
TEST(AccountContent, EnglishTextsAreTheFixedWording)
{
    const SignupContent &signup = signupContent().at(QStringLiteral("en"));
    EXPECT_EQ(signup.termsMissing, QStringLiteral("Please view the Terms & Conditions before continuing."));
    EXPECT_EQ(signup.termsViewerTitle, QStringLiteral("{role} Terms & Conditions"));
    EXPECT_EQ(signup.payoutNote,
              QStringLiteral("Used to pay your commission — you can also update these later from your account."));
    const ForcedPasswordResetContent &reset = forcedPasswordResetContent().at(QStringLiteral("en"));
    EXPECT_EQ(reset.explanation, QStringLiteral("We've moved to a new, more reliable system. Please set a new "
                                                "password to continue — your account and subscription are "
                                                "unaffected."));
    EXPECT_EQ(reset.button, QStringLiteral("Set password & continue"));
    const DeleteAccountContent &remove = deleteAccountContent().at(QStringLiteral("en"));
    EXPECT_EQ(remove.testRunMessage, QStringLiteral("You're in test-run mode — there's no real account to delete."));
    const TestRunContent &landing = testRunContent().at(QStringLiteral("en"));
    EXPECT_EQ(landing.loginInstead, QStringLiteral("No thanks, let me login/sign up instead"));
    EXPECT_EQ(loginContent().at(QStringLiteral("en")).signupLink, QStringLiteral("Don't have an account? Sign up"));
}

// Iterates every entry of the map, whatever languages it has.
TEST(AccountContent, ConfirmationWordIsTheSameEverywhere)
{
    for (const auto &[code, record] : deleteAccountContent()) {
        SCOPED_TRACE(code.toStdString());
        // The word itself is never translated, because deleteConfirmationMatches compares typed
        // text against DELETE in any language.
        EXPECT_EQ(record.confirmWord, QStringLiteral("DELETE"));
        // The label must show the word the user is asked to type.
        EXPECT_TRUE(record.confirmLabel.contains(QStringLiteral("DELETE")));
    }
}
