/*
 * Checks the English reading question bank: eight lessons, reading_1 to reading_8 in order, each
 * with four questions whose prompts are unique across the bank, with four distinct options and a
 * correctIndex from 0 to 3. It also spot-checks two answers of reading_1, the empty result for
 * reading_9 and the English fallback for another language.
 */
#include "features/student/reading/content/ReadingQuestion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace lumivra;

TEST(ReadingQuestions, EightLessonsOfFourQuestionsWithTheAnswerAmongFourDistinctOptions)
{
    const auto bank = readingQuestionBankFor("en");
    ASSERT_EQ(bank.size(), 8u);
    std::set<std::string> prompts;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        // Ids are 1-based: entry 0 must be reading_1.
        EXPECT_EQ(bank[i].lessonId, "reading_" + std::to_string(i + 1));
        ASSERT_EQ(bank[i].questions.size(), 4u);
        std::set<int> correctPositions;
        for (const ReadingQuestion &q : bank[i].questions) {
            EXPECT_TRUE(prompts.insert(q.prompt).second) << q.prompt;
            // Building a set collapses duplicates, so a size of 4 means four different options.
            std::set<std::string> options(q.options.begin(), q.options.end());
            EXPECT_EQ(options.size(), 4u) << q.prompt;
            ASSERT_GE(q.correctIndex, 0);
            ASSERT_LT(q.correctIndex, 4);
            correctPositions.insert(q.correctIndex);
        }
    }
    const ReadingQuestion &first = readingQuestionsFor("reading_1")[0];
    // Reads the answer through correctIndex, so this checks the index as well as the answer text.
    EXPECT_STREQ(first.options[std::size_t(first.correctIndex)], "Say it all the way to the end");
    const ReadingQuestion &third = readingQuestionsFor("reading_1")[2];
    EXPECT_STREQ(third.options[std::size_t(third.correctIndex)], "I am going to the park.");
    EXPECT_TRUE(readingQuestionsFor("reading_9").empty());
    EXPECT_EQ(readingQuestionBankFor("es").data(), bank.data());
}

} // namespace
