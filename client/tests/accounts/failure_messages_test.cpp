/*
 * Tests how account failures become the message shown to the user. authFailureMessage takes a
 * stored exception and a fallback text; only an AuthError with a nonzero status keeps its own
 * message, while a status of 0, a client-made AuthError, a FunctionError and any other exception
 * give the fallback. The delete-account helpers turn a function response into an optional refusal
 * and a failure into its message.
 */
#include "core/supabase/AuthError.h"
#include "core/supabase/FunctionError.h"
#include "core/auth/AccountFailure.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {
const QString kFallback = QStringLiteral("Something went wrong. Please try again.");

// Wraps an error value in an exception_ptr, since the message helpers take a stored exception
// rather than catching a thrown one.
template <typename E>
std::exception_ptr failure(E error)
{
    return std::make_exception_ptr(std::move(error));
}
} // namespace

TEST(AccountFailure, AuthenticationAnswersShowTheirOwnTextEverythingElseTheFallback)
{
    // Each pair is a failure and the text expected when kFallback is the fallback.
    const std::pair<std::exception_ptr, QString> cases[] = {
        {failure(AuthError(QStringLiteral("Invalid login credentials"), 400, QStringLiteral("invalid_grant"))),
         QStringLiteral("Invalid login credentials")},
        {failure(AuthError(QStringLiteral("User already registered"), 422)), QStringLiteral("User already registered")},
        // No answer from the service (offline): not an authentication error.
        {failure(AuthError(QStringLiteral("Connection refused"), 0)), kFallback},
        // Made up by the client: the sign-up answer carried no user.
        {failure(AuthError(QStringLiteral("Sign up did not return a user id."))), kFallback},
        {failure(FunctionError(500, QJsonObject{{QStringLiteral("error"), QStringLiteral("boom")}},
                               QStringLiteral("Internal Server Error"), QStringLiteral("500 boom"))),
         kFallback},
        {failure(std::runtime_error("anything")), kFallback},
    };
    for (const auto &[error, expected] : cases) {
        EXPECT_EQ(authFailureMessage(error, kFallback), expected);
    }
}

TEST(AccountFailure, DeleteAccountAnswers)
{
    const QString fallback = QStringLiteral("Could not delete your account. Please try again.");
    // Status 200 gives no refusal; 202 with an error field refuses with that field's text; 204
    // without a body refuses with the fallback.
    EXPECT_EQ(deleteAccountRefusal(FunctionResponse{200, QJsonValue()}, fallback), std::nullopt);
    EXPECT_EQ(deleteAccountRefusal(FunctionResponse{202, QJsonObject{{QStringLiteral("error"), QStringLiteral("Busy")}}},
                                   fallback),
              QStringLiteral("Busy"));
    EXPECT_EQ(deleteAccountRefusal(FunctionResponse{204, QJsonValue()}, fallback), fallback);
    // A DeleteAccountRefused failure shows its own message unchanged.
    EXPECT_EQ(deleteAccountFailureMessage(failure(DeleteAccountRefused(QStringLiteral("Busy")))),
              QStringLiteral("Busy"));
    // A failure status shows the client error's own text (status, body and reason).
    EXPECT_EQ(deleteAccountFailureMessage(failure(FunctionError(
                  403, QJsonObject{{QStringLiteral("error"), QStringLiteral("Forbidden")}}, QStringLiteral("Forbidden"),
                  QStringLiteral("403 Forbidden: Forbidden")))),
              QStringLiteral("403 Forbidden: Forbidden"));
}
