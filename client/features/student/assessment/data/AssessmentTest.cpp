/*
 * Builds the localized test list by pairing the static test definitions with the language content.
 * It also provides the helpers that turn a slider reading into a stored answer and sum answers
 * into a score.
 */
#include "features/student/assessment/data/AssessmentTest.h"

#include <algorithm>
#include <cmath>

namespace lumivra {

QString AssessmentTest::messageFor(int score) const
{
    for (const AssessmentBand &band : bands) {
        // The first band that holds the score wins, so overlapping bands resolve by their order.
        if (band.test.holds(score)) {
            return band.message;
        }
    }
    // A score no band holds falls to the last band; a test with no bands yields an empty message.
    return bands.isEmpty() ? QString() : bands.last().message;
}

QList<AssessmentTest> buildAssessmentTests(const AssessmentCatalogContent &content)
{
    QList<AssessmentTest> tests;
    for (const AssessmentTestDef &def : assessmentTestDefs()) {
        AssessmentTest test;
        // Copied by explicit length rather than read up to a terminator.
        test.key = QString::fromLatin1(def.key.data(), qsizetype(def.key.size()));
        test.imagePath = QString::fromLatin1(def.imagePath);
        // Null when the content lacks this test: the title and questions stay empty.
        const AssessmentTestContent *texts = content.test(def.key);
        if (texts) {
            test.title = QString::fromUtf8(texts->title);
            for (const char *question : texts->questions) {
                test.questions.append(QString::fromUtf8(question));
            }
        }
        for (std::size_t i = 0; i < def.bands.size(); ++i) {
            QString message;
            // If there are fewer messages than bands, the remaining bands get an empty message.
            if (texts && i < texts->messages.size()) {
                message = QString::fromUtf8(texts->messages[i]);
            }
            test.bands.append(AssessmentBand{.test = def.bands[i], .message = message});
        }
        tests.append(test);
    }
    return tests;
}

std::optional<AssessmentTest> findAssessmentTest(const QList<AssessmentTest> &tests, const QString &key)
{
    for (const AssessmentTest &test : tests) {
        if (test.key == key) {
            return test;
        }
    }
    return std::nullopt;
}

int assessmentAnswerValue(double sliderValue)
{
    // lround rounds halves away from zero, then the value is kept in 1–10: 4.5 gives 5, 0.2 gives
    // 1 and 12 gives 10.
    return std::clamp(int(std::lround(sliderValue)), 1, 10);
}

int assessmentScore(const QList<int> &answers)
{
    int score = 0;
    for (int answer : answers) {
        // Each answer is clamped again, so a value outside 1–10 counts at the bound: answers 5, 10
        // and 12 score 25.
        score += assessmentAnswerValue(answer);
    }
    return score;
}

} // namespace lumivra
