/*
 * Checks themeStyle, which replaces colour names in braces with style-sheet colours. A bare name
 * becomes a hex code. name@alpha becomes rgba() with the alpha copied as written, either a
 * fraction or an integer. Text without braces, including %1 placeholders, passes through
 * unchanged.
 */
#include "core/theme/ThemeColors.h"

#include <gtest/gtest.h>

namespace {

using namespace lumivra;

TEST(ThemeStyle, NamedColoursBecomeStyleSheetColours)
{
    struct Case {
        const char *sheet;
        const char *expected;
    };
    const Case cases[] = {
        {"color: {brand};", "color: #0284C7;"},
        {"border: 1px solid {brand@0.15}; color: {muted}", "border: 1px solid rgba(2,132,199,0.15); color: #64748B"},
        {"background: {heading@217}; border: 1px solid {white@64};",
         "background: rgba(15,23,42,217); border: 1px solid rgba(255,255,255,64);"},
        {"QLabel { margin: 0; }", "QLabel { margin: 0; }"},
        {"border-radius: %1;", "border-radius: %1;"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(themeStyle(QString::fromUtf8(c.sheet)), QString::fromUtf8(c.expected)) << c.sheet;
    }
}

} // namespace
