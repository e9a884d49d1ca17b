// What a screen shows for a failed call: the failure's text, else its own fall-back.
#include "core/supabase/BackendError.h"
#include "core/supabase/FailureText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lumivra;

namespace {

TEST(FailureText, TheFailuresOwnTextElseTheScreensFallBack)
{
    // Shown only when the failure has no usable text of its own.
    const QString fallback = QStringLiteral("Something went wrong. Please try again.");
    struct Case {
        std::exception_ptr error;
        QString shown;
    };
    // A BackendError's own text is shown unless it is empty or only blanks, whatever its status
    // code (400, 500 or 0); in those cases the screen's fall-back is shown. Any other
    // std::exception shows its what() text.
    const Case cases[] = {
        {std::make_exception_ptr(BackendError(QStringLiteral("No student found with that code."), 400)),
         QStringLiteral("No student found with that code.")},
        {std::make_exception_ptr(BackendError(QString(), 500)), fallback},
        {std::make_exception_ptr(BackendError(QStringLiteral("  "), 0)), fallback},
        {std::make_exception_ptr(std::runtime_error("socket closed")), QStringLiteral("socket closed")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(failureTextOr(c.error, fallback), c.shown);
    }
}

} // namespace
