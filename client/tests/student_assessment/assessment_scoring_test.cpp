// Scoring and advice of the self-assessments, without a backend: the band
// every score falls in, slider rounding, untouched sliders, unknown keys.
#include "features/student/assessment/data/AssessmentQuiz.h"
#include "features/student/assessment/data/AssessmentTest.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// Function-local static, so the English catalog is built on the first call only and every test in
// the file shares that one list.
const QList<AssessmentTest> &englishTests()
{
    static const QList<AssessmentTest> tests = buildAssessmentTests(assessmentCatalogContentFor("en"));
    return tests;
}

// A missing key records a non-fatal failure naming the key and returns a default-constructed test,
// so the calling test keeps running instead of stopping at the lookup.
AssessmentTest englishTest(const char *key)
{
    const std::optional<AssessmentTest> test = findAssessmentTest(englishTests(), QString::fromLatin1(key));
    EXPECT_TRUE(test.has_value()) << key;
    return test.value_or(AssessmentTest());
}

struct BandCase {
    const char *key;
    int score;
    // One row per case: the assessment key, the score fed to `messageFor`, and the index into that
    // test's bands whose message must come back.
    int band; // index of the message expected
};

class BandSelection : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandSelection, TheScorePicksTheMessageOfItsBand)
{
    const BandCase c = GetParam();
    const AssessmentTest test = englishTest(c.key);
    // Stops the case before `bands[c.band]` is read when the index is past the end of the band
    // list.
    ASSERT_LT(c.band, test.bands.size());
    EXPECT_EQ(test.messageFor(c.score), test.bands[c.band].message) << c.key << " " << c.score;
    // Without this, a case would pass when both the chosen message and the expected one were
    // empty.
    EXPECT_FALSE(test.bands[c.band].message.isEmpty());
}

// Scores sit on both sides of each band boundary for each band shape. For example, beliefs 20
// stays in band 0 while 21 moves to band 1, and memory 99 falls in band 3 while 100 gets its own
// fifth band. The expectations tests put the exactly-100 band first, so 100 is band 0 there.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfEveryBandShape, BandSelection,
    ::testing::Values(
        // below 21; 21-40; 41-60; above 60
        BandCase{"beliefs", 10, 0}, BandCase{"beliefs", 20, 0}, BandCase{"beliefs", 21, 1}, BandCase{"beliefs", 40, 1},
        BandCase{"beliefs", 41, 2}, BandCase{"beliefs", 60, 2}, BandCase{"beliefs", 61, 3}, BandCase{"beliefs", 100, 3},
        BandCase{"listening", 50, 2},
        // below 21; 21-40; 41-60; 61-99; exactly 100
        BandCase{"memory", 20, 0}, BandCase{"memory", 21, 1}, BandCase{"memory", 60, 2}, BandCase{"memory", 61, 3},
        BandCase{"memory", 99, 3}, BandCase{"memory", 100, 4}, BandCase{"understanding", 100, 4},
        BandCase{"spelling", 41, 2},
        // below 100; exactly 100
        BandCase{"homework", 10, 0}, BandCase{"homework", 99, 0}, BandCase{"homework", 100, 1},
        BandCase{"learning_styles", 100, 1},
        // exactly 100 first, then below 100
        BandCase{"parents_expectations", 100, 0}, BandCase{"parents_expectations", 99, 1},
        BandCase{"parents_expectations", 10, 1}, BandCase{"teachers_expectations", 100, 0},
        BandCase{"teachers_expectations", 50, 1}));

// All five languages must build the same shape: 11 tests in menu order from beliefs to
// understanding, each with a title, 10 questions and no blank band message.
TEST(AssessmentTests, ElevenInMenuOrderEachWithTenQuestionsAndAMessagePerBandInEveryLanguage)
{
    for (const char *language : {"en", "es", "af", "zu", "st"}) {
        const QList<AssessmentTest> tests = buildAssessmentTests(assessmentCatalogContentFor(language));
        ASSERT_EQ(tests.size(), 11) << language;
        EXPECT_EQ(tests.first().key, QStringLiteral("beliefs"));
        EXPECT_EQ(tests.last().key, QStringLiteral("understanding"));
        for (const AssessmentTest &test : tests) {
            EXPECT_FALSE(test.title.isEmpty()) << language << " " << test.key.toStdString();
            EXPECT_EQ(test.questions.size(), 10) << language << " " << test.key.toStdString();
            for (const AssessmentBand &band : test.bands) {
                EXPECT_FALSE(band.message.isEmpty()) << language << " " << test.key.toStdString();
            }
        }
    }
}

// 55 lies above both bands and -1 below both, yet each yields the last band's message. A test with
// no bands yields an empty message.
TEST(AssessmentTests, AScoreNoBandHoldsFallsToTheLastBand)
{
    AssessmentTest test;
    test.bands = {{.test = {.min = 0, .max = 20}, .message = QStringLiteral("low")},
                  {.test = {.min = 21, .max = 40}, .message = QStringLiteral("high")}};
    EXPECT_EQ(test.messageFor(55), QStringLiteral("high"));
    EXPECT_EQ(test.messageFor(-1), QStringLiteral("high"));
    EXPECT_TRUE(AssessmentTest().messageFor(50).isEmpty());
}

// The lookup matches exactly: a changed case, a trailing space, a near spelling, a path-like key
// and the empty key all find nothing.
TEST(AssessmentTests, AnUnknownOrEmptyKeyNamesNoTest)
{
    for (const char *key : {"", "learning_style", "BELIEFS", "beliefs ", "../beliefs"}) {
        EXPECT_FALSE(findAssessmentTest(englishTests(), QString::fromLatin1(key)).has_value()) << key;
    }
}

// Readings round half up and clamp to 1..10: 1.5 gives 2, 5.49 gives 5, 0.0 gives 1 and 12.0 gives
// 10.
TEST(AssessmentScoring, SliderReadingsRoundToWholeNumbersFromOneToTen)
{
    const std::pair<double, int> cases[] = {{1.0, 1}, {1.4, 1}, {1.5, 2}, {5.49, 5}, {9.5, 10},
                                            {10.0, 10}, {0.0, 1}, {12.0, 10}};
    for (const auto &[reading, expected] : cases) {
        EXPECT_EQ(assessmentAnswerValue(reading), expected) << reading;
    }
    // The score is the sum of the answers: nine 10s plus one 9 give 99, and no answers give 0.
    EXPECT_EQ(assessmentScore({10, 10, 10, 10, 10, 10, 10, 10, 10, 9}), 99);
    EXPECT_EQ(assessmentScore({}), 0);
}

// A new quiz holds one start answer per question, and under the summed score ten of them reach 50.
TEST(AssessmentQuizState, UntouchedSlidersCountAsFiveSoTenQuestionsScoreFifty)
{
    AssessmentQuiz quiz(englishTest("beliefs"));
    ASSERT_EQ(quiz.answers().size(), 10);
    for (int answer : quiz.answers()) {
        EXPECT_EQ(answer, AssessmentQuiz::kStartAnswer);
    }
    EXPECT_EQ(assessmentScore(quiz.answers()), 50);
}

// 9.6 is stored as 10. Indexes 10 and -1 are outside the ten questions, so they change nothing and
// emit no `changed`, leaving the count at 2 from the two valid calls. `retake` puts every answer
// back to the start value and hides the result.
TEST(AssessmentQuizState, MovingASliderStoresItsRoundedValueAndRetakeResetsAll)
{
    AssessmentQuiz quiz(englishTest("memory"));
    int changes = 0;
    QObject::connect(&quiz, &AssessmentQuiz::changed, [&changes] { ++changes; });
    quiz.setAnswer(0, 9.6);
    quiz.setAnswer(9, 1);
    quiz.setAnswer(10, 7); // no such question
    quiz.setAnswer(-1, 7);
    EXPECT_EQ(quiz.answers()[0], 10);
    EXPECT_EQ(quiz.answers()[9], 1);
    EXPECT_EQ(changes, 2);
    quiz.retake();
    EXPECT_EQ(quiz.answers(), QList<int>(10, AssessmentQuiz::kStartAnswer));
    EXPECT_FALSE(quiz.showResult());
}

} // namespace
