/*
 * Checks the English FAQ entries of four audiences and the route parameter that picks one.
 * kFaqAudiences fixes each audience's entry count and a name for failure traces. An entry is a
 * numbered question with answer lines, some of them bullets; the tests check numbering, clean
 * text, bullet form, repeated questions within one audience, and that unknown language codes
 * return the English storage.
 */
#include "TextChecks.h"

#include "features/shared/faqs/content/FaqsContent.h"

#include <QSet>

#include <gtest/gtest.h>

using lumivra::FaqAudience;
using lumivra::FaqEntry;
using lumivra::testing::isCleanText;
using lumivra::testing::normalizedText;

namespace {

struct FaqAudienceCase {
    FaqAudience audience;
    qsizetype count;
    const char *name;
};

const FaqAudienceCase kFaqAudiences[] = {
    {FaqAudience::student, 10, "student"},
    {FaqAudience::teacherSchool, 22, "teacherSchool"},
    {FaqAudience::parent, 19, "parent"},
    {FaqAudience::agent, 21, "agent"},
};

// A bullet line starts with this two-character prefix: the bullet and a space.
const QString kBullet = QStringLiteral("• ");

} // namespace

TEST(FaqsContent, EachAudienceHasItsNumberedQuestionsWithAnswers)
{
    for (const FaqAudienceCase &c : kFaqAudiences) {
        SCOPED_TRACE(c.name);
        const auto entries = lumivra::faqEntries(c.audience, u"en");
        ASSERT_EQ(static_cast<qsizetype>(entries.size()), c.count);
        for (qsizetype i = 0; i < c.count; ++i) {
            const FaqEntry &entry = entries[static_cast<size_t>(i)];
            const QString question = QString::fromUtf8(entry.question);
            // Numbering is one-based, so entry 0 must begin "1. "; the question must also run more
            // than 10 characters past that prefix and end with a question mark.
            const QString number = QString::number(i + 1) + QStringLiteral(". ");
            EXPECT_TRUE(question.startsWith(number)) << entry.question;
            EXPECT_TRUE(isCleanText(question)) << entry.question;
            EXPECT_TRUE(question.endsWith(u'?')) << entry.question;
            EXPECT_GT(question.size(), number.size() + 10) << entry.question;

            ASSERT_FALSE(entry.lines.empty()) << entry.question;
            EXPECT_FALSE(QString::fromUtf8(entry.lines.front()).startsWith(kBullet))
                << "an answer opens with a sentence, not a bullet: " << entry.question;
            for (const char *line : entry.lines) {
                ASSERT_NE(line, nullptr);
                const QString text = QString::fromUtf8(line);
                EXPECT_TRUE(isCleanText(text)) << line;
                // A bullet carries exactly one "• " prefix followed by text; no other line holds one.
                if (text.startsWith(kBullet)) {
                    // With the two-character prefix, a bullet line needs at least five characters
                    // in all.
                    EXPECT_GT(text.size(), kBullet.size() + 2) << line;
                    EXPECT_FALSE(text.mid(kBullet.size()).contains(u'•')) << line;
                } else {
                    EXPECT_FALSE(text.contains(u'•')) << line;
                }
            }
        }
    }
}

TEST(FaqsContent, NoQuestionIsAskedTwiceForOneAudience)
{
    for (const FaqAudienceCase &c : kFaqAudiences) {
        // The sets are rebuilt for each audience, so one question may appear for two audiences.
        QSet<QString> exact;
        QSet<QString> loose;
        for (const FaqEntry &entry : lumivra::faqEntries(c.audience, u"en")) {
            QString question = QString::fromUtf8(entry.question);
            // indexOf gives -1 when there is no space, and mid(0) then keeps the whole question.
            question = question.mid(question.indexOf(u' ') + 1); // drop the running number
            EXPECT_FALSE(exact.contains(question)) << c.name << ": " << entry.question;
            EXPECT_FALSE(loose.contains(normalizedText(question))) << c.name << ": " << entry.question;
            exact.insert(question);
            loose.insert(normalizedText(question));
        }
    }
}

TEST(FaqsContent, LanguagesWithoutTheirOwnEntriesFallBackToEnglish)
{
    for (const FaqAudienceCase &c : kFaqAudiences) {
        const auto english = lumivra::faqEntries(c.audience, u"en");
        for (const QStringView code : {u"xx", u"", u"EN"}) {
            const auto entries = lumivra::faqEntries(c.audience, code);
            // Equal data() pointers require the fallback to return the English entries themselves;
            // "EN" also falls back, so codes are matched case-sensitively.
            EXPECT_EQ(entries.data(), english.data()) << c.name << " in " << code.toString().toStdString();
            EXPECT_EQ(entries.size(), english.size());
        }
    }
}

TEST(FaqsContent, RouteParameterChoosesTheAudience)
{
    // Only exact lower-case "student", "parent" and "agent" map to themselves; "teacher",
    // "Student", the empty string and anything else give teacherSchool.
    EXPECT_EQ(lumivra::faqAudienceForRoute(u"student"), FaqAudience::student);
    EXPECT_EQ(lumivra::faqAudienceForRoute(u"parent"), FaqAudience::parent);
    EXPECT_EQ(lumivra::faqAudienceForRoute(u"agent"), FaqAudience::agent);
    for (const QStringView other : {u"teacher", u"school", u"admin", u"Student", u""}) {
        EXPECT_EQ(lumivra::faqAudienceForRoute(other), FaqAudience::teacherSchool) << other.toString().toStdString();
    }
}
