/*
 * Checks the assessment catalog against its test definitions. The definitions (keys, image paths,
 * score bands) and the English content (title, questions, one message per band) must line up index
 * by index: 11 tests, 10 questions each, and 110 distinct questions in total. Every score from the
 * minimum to the maximum must fall in exactly one band, and a few band positions are pinned. An
 * unknown language returns the English catalog itself.
 */
#include "features/student/assessment/content/AssessmentContent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using namespace lumivra;

TEST(AssessmentContent, ElevenTestsInMenuOrderWithTenQuestionsAndOneMessagePerBand)
{
    // The expected keys in menu order. Definitions and content must both follow it position by
    // position.
    const char *const keys[] = {"beliefs", "homework", "learning_styles", "listening", "memory",
                                "parents_expectations", "reading", "revision", "spelling",
                                "teachers_expectations", "understanding"};
    const auto defs = assessmentTestDefs();
    ASSERT_EQ(defs.size(), std::size(keys));
    const AssessmentCatalogContent &catalog = assessmentCatalogContentFor("en");
    ASSERT_EQ(catalog.tests.size(), defs.size());
    ASSERT_NE(catalog.instructions, nullptr);
    std::set<std::string> allQuestions;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        EXPECT_EQ(defs[i].key, keys[i]);
        EXPECT_EQ(catalog.tests[i].key, keys[i]);
        // Each image path is built from the test's key.
        EXPECT_EQ(std::string(defs[i].imagePath), "assets/images/diagnostic/" + std::string(keys[i]) + ".png");
        const AssessmentTestContent *test = catalog.test(keys[i]);
        ASSERT_NE(test, nullptr);
        ASSERT_GT(std::strlen(test->title), 0u);
        EXPECT_EQ(test->questions.size(), 10u) << keys[i];
        EXPECT_EQ(test->messages.size(), defs[i].bands.size()) << keys[i];
        for (const char *text : test->questions) {
            ASSERT_NE(text, nullptr);
            EXPECT_GT(std::strlen(text), 20u);
            // The set spans all tests, so a question repeated anywhere in the catalog fails here.
            EXPECT_TRUE(allQuestions.insert(text).second) << "repeated question: " << text;
        }
        std::set<std::string> messages;
        for (const char *text : test->messages) {
            ASSERT_NE(text, nullptr);
            EXPECT_GT(std::strlen(text), 20u);
            EXPECT_TRUE(messages.insert(text).second) << keys[i];
        }
    }
    // 11 tests × 10 questions = 110, so this count confirms no repeats across the whole catalog.
    EXPECT_EQ(allQuestions.size(), 110u);
    EXPECT_EQ(catalog.test("nope"), nullptr);
}

// For every score in the allowed range, exactly one band must hold it. A count of 0 means a gap
// and 2 means an overlap.
TEST(AssessmentContent, BandsCoverEveryScoreExactlyOnce)
{
    for (const AssessmentTestDef &def : assessmentTestDefs()) {
        for (int score = kAssessmentMinScore; score <= kAssessmentMaxScore; ++score) {
            int holding = 0;
            for (const AssessmentScoreTest &band : def.bands)
                holding += band.holds(score) ? 1 : 0;
            EXPECT_EQ(holding, 1) << def.key << " score " << score;
        }
    }
}

TEST(AssessmentContent, BandOrderMatchesTheMessagesMeaning)
{
    // memory: 100 is the fifth band, 99 the fourth; parents_expectations puts 100 first.
    const auto defs = assessmentTestDefs();
    // Returns the index of the first band holding the score, or -1 if none does.
    auto bandOf = [](const AssessmentTestDef &def, int score) {
        for (std::size_t i = 0; i < def.bands.size(); ++i) {
            if (def.bands[i].holds(score))
                return int(i);
        }
        return -1;
    };
    // Indexes follow the key order: 0 is beliefs, 1 homework, 4 memory, 5 parents_expectations.
    // For memory, 100 must fall in band 4 and 99 in band 3.
    EXPECT_EQ(bandOf(defs[4], 100), 4);
    EXPECT_EQ(bandOf(defs[4], 99), 3);
    EXPECT_EQ(bandOf(defs[5], 100), 0);
    EXPECT_EQ(bandOf(defs[5], 50), 1);
    EXPECT_EQ(bandOf(defs[1], 100), 1);
    EXPECT_EQ(bandOf(defs[0], 20), 0);
    EXPECT_EQ(bandOf(defs[0], 61), 3);
}

TEST(AssessmentContent, UnknownLanguageFallsBackToEnglish)
{
    // Compares addresses, so the fallback must be the English record itself.
    EXPECT_EQ(&assessmentCatalogContentFor("xx"), &assessmentCatalogContentFor("en"));
}

} // namespace
