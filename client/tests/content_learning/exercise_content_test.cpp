/*
 * Pins the fixed texts of the lesson exercises. It covers the reading passage and its five
 * questions, the revise quiz's correct answers, the learn-anything sum, the story quiz answers,
 * the beliefs house parts, the brain-and-mind practice word, and the understanding-strategy demo
 * word in each step that uses it. Most substring checks go through contains(), which ignores case
 * in the text. Several checks confirm that a language with no record returns the English one.
 */
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"
#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"
#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"
#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

using namespace lumivra;

// Lower-cases the text before searching, so the part must be written in lower case to match. For
// example, "Violet sky" matches "violet sky".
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
    // rfind with position 0 only matches at the start, so the passage must begin with this
    // sentence.
    EXPECT_EQ(std::string(content.passage).rfind("Earthquakes are sudden movements of the Earth's crust caused by the "
                                                 "release of built-up stress along faults or by volcanic activity.",
                                                 0),
              0u);
    for (const char *topic : {"tectonic plates", "grind", "energy", "seismic waves travel through the ground",
                              "nobody notices", "shake"})
        EXPECT_TRUE(contains(content.passage, topic)) << topic;
    ASSERT_EQ(content.questions.size(), 5u);
    std::set<std::string> seen;
    // Every question needs a long enough example answer, and no question may repeat.
    for (const QContent &q : content.questions) {
        EXPECT_GT(std::strlen(q.question), 20u);
        EXPECT_GT(std::strlen(q.exampleAnswer), 40u);
        EXPECT_TRUE(seen.insert(q.question).second);
    }
    EXPECT_EQ(&virtualReadingContentFor("xx"), &content);
}

TEST(ExerciseContent, HowToReviseQuestionsHaveTheFixedAnswersAndExplanations)
{
    const HowToReviseExerciseContent &content = howToReviseExerciseContentFor("en");
    ASSERT_EQ(content.questions.size(), 3u);
    // Each question has its own option count, so the index check below is bounded per question.
    const std::size_t optionCounts[] = {3, 2, 2};
    const char *answers[] = {"To identify exactly what I don't know or can't remember.", "Only the 30% that I got wrong.",
                             "When I get at least 90%."};
    for (std::size_t i = 0; i < 3; ++i) {
        const HowToReviseQuestion &q = content.questions[i];
        ASSERT_EQ(q.options.size(), optionCounts[i]);
        // The correct index must point inside its own option list before the option is read.
        ASSERT_GE(q.correctIndex, 0);
        ASSERT_LT(std::size_t(q.correctIndex), q.options.size());
        EXPECT_STREQ(q.options[std::size_t(q.correctIndex)], answers[i]);
        // Options within one question must all differ.
        EXPECT_EQ(std::set<std::string>(q.options.begin(), q.options.end()).size(), q.options.size());
        EXPECT_GT(std::strlen(q.explanation), 20u);
    }
    // Pins a wrong option of the third question alongside its correct one.
    EXPECT_STREQ(content.questions[2].options[1], "Only when I achieve 100% on the re-test.");
    EXPECT_STREQ(content.questionLabel, "Question {current} of {total}");
}

TEST(ExerciseContent, HowToLearnAnythingAndReadingForMeaningRecords)
{
    const HowToLearnAnythingContent &learn = howToLearnAnythingContentFor("en");
    EXPECT_EQ(learn.exampleSteps.size(), 3u);
    EXPECT_EQ(learn.subjects.size(), 3u);
    // The last example step's column sum must contain the dashed line ending in 61.
    EXPECT_TRUE(contains(learn.exampleSteps[2].columnSum, "----61"));
    EXPECT_STREQ(kHowToLearnAnythingAnswer, "134");
    // Ties the stored answer "134" to the sum 58 + 76.
    EXPECT_EQ(58 + 76, 134);

    const ReadingConceptualizingContent &reading = readingConceptualizingContentFor("en");
    for (const char *detail : {"robot", "wheat field", "violet sky", "gently", "tiny blue flower"})
        EXPECT_TRUE(contains(reading.story, detail)) << detail;
    ASSERT_EQ(reading.quiz.size(), 3u);
    const char *answers[] = {"Violet", "In a field", "Gently"};
    for (std::size_t i = 0; i < 3; ++i) {
        const QuizQuestionContent &q = reading.quiz[i];
        // A negative index cast to size_t becomes huge, so this single bound also rejects
        // negatives.
        ASSERT_LT(std::size_t(q.correctIndex), q.options.size());
        EXPECT_STREQ(q.options[std::size_t(q.correctIndex)], answers[i]);
    }
}

TEST(ExerciseContent, BeliefsRecordNamesTheHousePartsInMatchingOrder)
{
    const BeliefsExerciseContent &content = beliefsExerciseContentFor("en");
    EXPECT_STREQ(content.title, "Beliefs Exercise");
    // Index 3 is the fourth step name.
    EXPECT_STREQ(content.stepNames[3], "Build Yours");
    const char *parts[] = {"The Foundation", "The Walls", "The Roof"};
    const char *answers[] = {"Past Experiences", "Affirmations", "Expectations"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(content.houseParts[i], parts[i]);
        EXPECT_STREQ(content.houseAnswers[i], answers[i]);
    }
    EXPECT_TRUE(contains(content.growthThought.thought, "didn't work for me yet"));
    EXPECT_TRUE(contains(content.growthThought.verdict, "correct!"));
    EXPECT_TRUE(contains(content.fixedThought.verdict, "weakens"));
    EXPECT_STREQ(content.treeMessages[2], "The tree is strong. Almost there!");
    EXPECT_STREQ(content.firstBeliefTitle, "My first belief");
    EXPECT_EQ(&beliefsExerciseContentFor("xx"), &content) << "a language without a translation reads English";
}

TEST(ExerciseContent, BrainAndMindPracticeWordIsLettersOnly)
{
    const BrainAndMindExerciseContent &content = brainAndMindExerciseContentFor("en");
    EXPECT_STREQ(content.title, "Brain & Mind Exercise");
    EXPECT_STREQ(content.practiceWord, "BOUGHT");
    // Every character must be upper-case, which also rules out spaces and digits.
    for (const char *ch = content.practiceWord; *ch; ++ch)
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(*ch)));
    EXPECT_TRUE(contains(content.phoneticNote, "\"bought\""));
    // The retry message must carry the "{word}" placeholder.
    EXPECT_TRUE(contains(content.notQuite, "{word}"));
    EXPECT_STREQ(content.senses[2].label, "FEEL (Kinesthetic)");
}

TEST(ExerciseContent, UnderstandingStrategyDemoWordAppearsWhereTheStepsUseIt)
{
    const UnderstandingStrategyContent &content = understandingStrategyContentFor("en");
    EXPECT_STREQ(content.title, "The Understanding Strategy");
    // Index 7 is the eighth and last step name.
    EXPECT_STREQ(content.stepNames[7], "Done");
    EXPECT_STREQ(content.demoWord, "aquatic");
    for (const char *text : {content.identifyText, content.wordError, content.wordHint, content.meaningText,
                             content.seeItText, content.doneText})
        EXPECT_TRUE(contains(text, "aquatic")) << text;
    // The picture step must carry the "{example}" placeholder.
    EXPECT_TRUE(contains(content.pictureText, "{example}"));
    EXPECT_STREQ(content.doneButton, "Try it myself");
}

} // namespace
