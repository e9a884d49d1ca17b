// The FAQs and daily tips of every checked language against English: same
// counts and order, numbering and bullets kept, placeholders kept, nothing
// empty or left in English.
#include "TextChecks.h"
#include "support/ContentLanguages.h"

#include "features/shared/daily_tips/content/DailyTipsContent.h"
#include "features/shared/faqs/content/FaqsContent.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

using lumivra::DailyTipsAudience;
using lumivra::FaqAudience;
using lumivra::FaqEntry;
using lumivra::testing::isCleanText;
using lumivra::testing::kContentLanguages;
using lumivra::testing::mustDifferFromEnglish;
using lumivra::testing::placeholders;

// Turns the test parameter into the language code the content functions take; passing the size
// means the view needs no terminating zero.
QString codeOf(std::string_view language)
{
    return QString::fromUtf8(language.data(), qsizetype(language.size()));
}

// "12. " of "12. How do I ...?"
std::string runningNumber(const char *question)
{
    // Keeps everything up to and including the first ". "; if there is none, npos plus 2 wraps to
    // 1 and only the first character is kept.
    const std::string text(question);
    return text.substr(0, text.find(". ") + 2);
}

bool isBullet(const char *line)
{
    // rfind at position 0 tests only the prefix: "• Ask" is a bullet, "Ask • now" is not.
    return std::string(line).rfind("• ", 0) == 0;
}

void expectTranslated(std::string_view language, const char *english, const char *translated, const std::string &where)
{
    ASSERT_NE(translated, nullptr) << where;
    // isCleanText rejects any brace, which an unfilled {placeholder} holds, so the clean check is
    // waived when the English text has placeholders; the placeholder lists must still be equal.
    EXPECT_TRUE(isCleanText(QString::fromUtf8(translated)) || !placeholders(english).empty())
        << where << ": " << translated;
    EXPECT_EQ(placeholders(translated), placeholders(english)) << where << ": " << translated;
    // mustDifferFromEnglish decides per language and text whether an unchanged copy counts as
    // untranslated.
    if (mustDifferFromEnglish(language, english)) {
        EXPECT_STRNE(translated, english) << where << " is still English";
    }
}

class TranslatedFaqs : public ::testing::TestWithParam<std::string_view> {};

TEST_P(TranslatedFaqs, FollowTheEnglishQuestionsLineByLine)
{
    const std::string_view language = GetParam();
    for (const FaqAudience audience :
         {FaqAudience::student, FaqAudience::teacherSchool, FaqAudience::parent, FaqAudience::agent}) {
        const auto english = lumivra::faqEntries(audience, u"en");
        const auto translated = lumivra::faqEntries(audience, codeOf(language));
        // The audience shows in messages as its enum value, e.g. "audience 2 question 3. ".
        const std::string audienceName = std::to_string(int(audience));
        ASSERT_EQ(translated.size(), english.size()) << "audience " << audienceName;
        for (std::size_t i = 0; i < english.size(); ++i) {
            const FaqEntry &en = english[i];
            const FaqEntry &tr = translated[i];
            const std::string where = "audience " + audienceName + " question " + runningNumber(en.question);
            EXPECT_EQ(runningNumber(tr.question), runningNumber(en.question)) << where;
            expectTranslated(language, en.question, tr.question, where);
            // Line counts must match before the lines are indexed, so ASSERT ends the test rather
            // than read past the shorter list.
            ASSERT_EQ(tr.lines.size(), en.lines.size()) << where;
            for (std::size_t l = 0; l < en.lines.size(); ++l) {
                // A bullet in English must stay a bullet in the translation, and a plain line must
                // stay plain.
                EXPECT_EQ(isBullet(tr.lines[l]), isBullet(en.lines[l])) << where << " line " << l;
                expectTranslated(language, en.lines[l], tr.lines[l], where + " line " + std::to_string(l));
            }
        }
    }
}

class TranslatedTips : public ::testing::TestWithParam<std::string_view> {};

TEST_P(TranslatedTips, OneTipForEachEnglishTipInTheSameOrder)
{
    const std::string_view language = GetParam();
    for (const DailyTipsAudience audience :
         {DailyTipsAudience::agent, DailyTipsAudience::teacher, DailyTipsAudience::parent}) {
        const auto english = lumivra::dailyTips(audience, u"en");
        const auto translated = lumivra::dailyTips(audience, codeOf(language));
        const std::string audienceName = lumivra::dailyTipsTitle(audience);
        ASSERT_EQ(translated.size(), english.size()) << audienceName;
        for (std::size_t i = 0; i < english.size(); ++i)
            expectTranslated(language, english[i], translated[i], audienceName + " tip " + std::to_string(i + 1));
    }
}

// One test per entry of kContentLanguages, each named by its language code.
INSTANTIATE_TEST_SUITE_P(Content, TranslatedTips, ::testing::ValuesIn(kContentLanguages),
                         [](const auto &info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Content, TranslatedFaqs, ::testing::ValuesIn(kContentLanguages),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
