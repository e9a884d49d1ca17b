#pragma once

#include "features/student/assessment/content/AssessmentContent.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumivra {

struct AssessmentBand {
    AssessmentScoreTest test;
    QString message;
};

// One self-assessment in the current language.
struct AssessmentTest {
    QString key;
    QString title;
    QString imagePath;
    QStringList questions;
    QList<AssessmentBand> bands;

    // The message of the first band that holds the score, else of the last band.
    [[nodiscard]] QString messageFor(int score) const;
};

// The eleven tests in menu order; band i takes message i of the content. A
// test the content lacks keeps its key and picture, with no questions.
QList<AssessmentTest> buildAssessmentTests(const AssessmentCatalogContent &content);

std::optional<AssessmentTest> findAssessmentTest(const QList<AssessmentTest> &tests, const QString &key);

// A slider's reading as stored and scored: a whole number from 1 to 10.
int assessmentAnswerValue(double sliderValue);

// The sum of the answers, each read as assessmentAnswerValue does.
int assessmentScore(const QList<int> &answers);

} // namespace lumivra
