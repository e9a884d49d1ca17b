/*
 * Table tests for the pure input rules behind the account screens: login validation, new-password
 * length and confirmation, agent code normalising, recovery e-mail trimming, the delete
 * confirmation word, and the terms scroll-end check. A last test types into a live QLineEdit with
 * the upper-casing validator. Each row pairs typed input with the expected outcome and runs under
 * SCOPED_TRACE, so a failing row names its input.
 */
#include "core/auth/AccountFieldRules.h"
#include "features/auth/login/LoginForm.h"
#include "features/shared/terms/TermsScrollRule.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// Error texts handed to validateNewPassword; the test checks that any reported error is the very
// text passed in.
const QString kLength = QStringLiteral("length");
const QString kMismatch = QStringLiteral("mismatch");

// One login row: the typed texts and whether an email or password error is expected.
struct LoginCase {
    const char *email;
    const char *password;
    bool emailError;
    bool passwordError;
};

} // namespace

TEST(LoginForm, FieldRules)
{
    const LoginContent &texts = loginContent().at(QStringLiteral("en"));
    // An address without @ fails while a lone @ passes, and a password of only spaces passes while
    // an empty one fails.
    const LoginCase cases[] = {
        {"ann@example.com", "secret", false, false},
        {"  ann@example.com  ", " ", false, false}, // a blank password is still typed text
        {"ann.example.com", "secret", true, false},
        {"", "", true, true},
        {"@", "x", false, false},
    };
    for (const LoginCase &c : cases) {
        const LoginFieldErrors errors = validateLogin(QString::fromUtf8(c.email), QString::fromUtf8(c.password), texts);
        SCOPED_TRACE(c.email);
        EXPECT_EQ(errors.email.has_value(), c.emailError);
        EXPECT_EQ(errors.password.has_value(), c.passwordError);
        // ok() holds only when neither error is set.
        EXPECT_EQ(errors.ok(), !c.emailError && !c.passwordError);
    }
    // The error texts are the ones in the English LoginContent passed in.
    const LoginFieldErrors bad = validateLogin(QStringLiteral("nope"), QString(), texts);
    EXPECT_EQ(*bad.email, QStringLiteral("Enter a valid email"));
    EXPECT_EQ(*bad.password, QStringLiteral("Enter your password"));
}

TEST(NewPasswordRules, LengthAndConfirmationPerScreen)
{
    struct Case {
        const char *password;
        const char *confirmation;
        int minLength;
        bool lengthError;
        bool mismatch;
    };
    // The forced-reset rows put its minimum at 8 (7 fails) and the change rows put theirs at 6 (5
    // fails); the last row shows both errors can be set together.
    const Case cases[] = {
        {"1234567", "1234567", kForcedResetPasswordMinLength, true, false},
        {"12345678", "12345678", kForcedResetPasswordMinLength, false, false},
        {"12345678", "12345679", kForcedResetPasswordMinLength, false, true},
        {"12345678", "12345678 ", kForcedResetPasswordMinLength, false, true}, // compared exactly
        {"123456", "123456", kChangePasswordMinLength, false, false},
        {"12345", "12345", kChangePasswordMinLength, true, false},
        {"", "x", kChangePasswordMinLength, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password);
        const NewPasswordErrors errors = validateNewPassword(QString::fromUtf8(c.password),
                                                             QString::fromUtf8(c.confirmation), c.minLength,
                                                             kLength, kMismatch);
        EXPECT_EQ(errors.password.has_value(), c.lengthError);
        EXPECT_EQ(errors.confirmation.has_value(), c.mismatch);
        if (errors.password) {
            EXPECT_EQ(*errors.password, kLength);
        }
        if (errors.confirmation) {
            EXPECT_EQ(*errors.confirmation, kMismatch);
        }
    }
}

TEST(AgentCode, TrimmedUpperCaseOrAbsent)
{
    // Surrounding whitespace, tabs and newlines included, is trimmed and the rest upper-cased; a
    // blank code becomes nullopt, not an empty string.
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"  ab12cd ", QStringLiteral("AB12CD")},
        {"XYZ", QStringLiteral("XYZ")},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {"\tq1\n", QStringLiteral("Q1")},
    };
    for (const auto &[typed, expected] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(normalizedAgentCode(QString::fromUtf8(typed)), expected);
    }
}

TEST(RecoveryEmail, BlankDoesNothingOtherwiseTrimmed)
{
    EXPECT_EQ(recoveryEmail(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(recoveryEmail(QString()), std::nullopt);
    EXPECT_EQ(recoveryEmail(QStringLiteral(" a@b.c ")), QStringLiteral("a@b.c"));
    // The recovery screen sends whatever is typed; no "@" check there.
    EXPECT_EQ(recoveryEmail(QStringLiteral("name")), QStringLiteral("name"));
}

TEST(DeleteConfirmation, MatchesDeleteInAnyCaseWithSurroundingSpaces)
{
    // Trimmed, case-insensitive equality with DELETE, so inner spaces or extra words fail.
    const std::pair<const char *, bool> cases[] = {
        {"DELETE", true}, {"delete  ", true}, {"  DeLeTe", true}, {"DELET", false},
        {"DELETE ME", false}, {"", false}, {"D E L E T E", false},
    };
    for (const auto &[typed, matches] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(deleteConfirmationMatches(QString::fromUtf8(typed)), matches);
    }
}

TEST(TermsScrollRule, EndReachedWithinSlackOrWhenTextFits)
{
    // The end counts as reached when the first value is within 24 of the second, so 976 of 1000
    // passes and 975 fails, and 0 of 0 passes.
    EXPECT_TRUE(termsEndReached(0, 0));      // fits without scrolling
    EXPECT_TRUE(termsEndReached(976, 1000)); // within 24
    EXPECT_FALSE(termsEndReached(975, 1000));
    EXPECT_TRUE(termsEndReached(1000, 1000));
    EXPECT_FALSE(termsEndReached(0, 25));
}

#include "core/widgets/forms/UpperCaseTextFormatter.h"

#include <QLineEdit>
#include <QTest>

// The validator is parented to the field; typing x at cursor 2 turns ABX1C and leaves the cursor
// after the new letter, at 3.
TEST(UpperCaseTextFormatter, UpperCasesWhileTypingAndKeepsTheCursor)
{
    QLineEdit field;
    field.setValidator(new widgets::UpperCaseTextFormatter(&field));
    field.show();
    QTest::keyClicks(&field, QStringLiteral("ab1c"));
    EXPECT_EQ(field.text(), QStringLiteral("AB1C"));
    field.setCursorPosition(2);
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("ABX1C"));
    EXPECT_EQ(field.cursorPosition(), 3);
}
