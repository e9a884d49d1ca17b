#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"
#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"
#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

using namespace lumivra;

bool contains(const char *text, const char *part)
{
    std::string lower(text);
    for (char &ch : lower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return lower.find(part) != std::string::npos;
}

TEST(ExerciseContent, VirtualReadingPassageAndFiveQuestionsWithExamples)
{
    const VirtualReadingContent &content = virtualReadingContentFor("en");
    EXPECT_EQ(std::string(content.passage).rfind("Earthquakes are sudden movements of the Earth's crust caused by the "
                                                 "release of built-up stress along faults or by volcanic activity.",
                                                 0),
              0u);
    for (const char *topic : {"tectonic plates", "grind", "energy", "seismic waves travel through the ground",
                              "nobody notices", "shake"})
        EXPECT_TRUE(contains(content.passage, topic)) << topic;
    ASSERT_EQ(content.questions.size(), 5u);
    std::set<std::string> seen;
    for (const QContent &q : content.questions) {
        EXPECT_GT(std::strlen(q.question), 20u);
        EXPECT_GT(std::strlen(q.exampleAnswer), 40u);
        EXPECT_TRUE(seen.insert(q.question).second);
    }
    EXPECT_EQ(&virtualReadingContentFor("zu"), &content);
}

TEST(ExerciseContent, HowToReviseQuestionsHaveTheFixedAnswersAndExplanations)
{
    const HowToReviseExerciseContent &content = howToReviseExerciseContentFor("en");
    ASSERT_EQ(content.questions.size(), 3u);
    const std::size_t optionCounts[] = {3, 2, 2};
    const char *answers[] = {"To identify exactly what I don't know or can't remember.", "Only the 30% that I got wrong.",
                             "When I get at least 90%."};
    for (std::size_t i = 0; i < 3; ++i) {
        const HowToReviseQuestion &q = content.questions[i];
        ASSERT_EQ(q.options.size(), optionCounts[i]);
        ASSERT_GE(q.correctIndex, 0);
        ASSERT_LT(std::size_t(q.correctIndex), q.options.size());
        EXPECT_STREQ(q.options[std::size_t(q.correctIndex)], answers[i]);
        EXPECT_EQ(std::set<std::string>(q.options.begin(), q.options.end()).size(), q.options.size());
        EXPECT_GT(std::strlen(q.explanation), 20u);
    }
    EXPECT_STREQ(content.questions[2].options[1], "Only when I achieve 100% on the re-test.");
    EXPECT_STREQ(content.questionLabel, "Question {current} of {total}");
}

TEST(ExerciseContent, HowToLearnAnythingAndReadingForMeaningRecords)
{
    const HowToLearnAnythingContent &learn = howToLearnAnythingContentFor("en");
    EXPECT_EQ(learn.exampleSteps.size(), 3u);
    EXPECT_EQ(learn.subjects.size(), 3u);
    EXPECT_TRUE(contains(learn.exampleSteps[2].columnSum, "----61"));
    EXPECT_STREQ(kHowToLearnAnythingAnswer, "134");
    EXPECT_EQ(58 + 76, 134);

    const ReadingConceptualizingContent &reading = readingConceptualizingContentFor("en");
    for (const char *detail : {"robot", "wheat field", "violet sky", "gently", "tiny blue flower"})
        EXPECT_TRUE(contains(reading.story, detail)) << detail;
    ASSERT_EQ(reading.quiz.size(), 3u);
    const char *answers[] = {"Violet", "In a field", "Gently"};
    for (std::size_t i = 0; i < 3; ++i) {
        const QuizQuestionContent &q = reading.quiz[i];
        ASSERT_LT(std::size_t(q.correctIndex), q.options.size());
        EXPECT_STREQ(q.options[std::size_t(q.correctIndex)], answers[i]);
    }
}

} // namespace
