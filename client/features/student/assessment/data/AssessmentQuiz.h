#pragma once

#include "features/student/assessment/data/AssessmentTest.h"

#include <QObject>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The state of one quiz while its screen is open: the answers (each starting
// at the middle of the scale, so an untouched slider counts as 5), the result
// and the submitting flag. Emits changed() on every change.
class AssessmentQuiz final : public QObject {
    Q_OBJECT
public:
    static constexpr int kStartAnswer = 5;

    explicit AssessmentQuiz(AssessmentTest test, QObject *parent = nullptr);

    [[nodiscard]] const AssessmentTest &test() const { return m_test; }
    [[nodiscard]] const QList<int> &answers() const { return m_answers; }
    [[nodiscard]] bool showResult() const { return m_showResult; }
    [[nodiscard]] int score() const { return m_score; }
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] QString resultMessage() const { return m_test.messageFor(m_score); }

    void setAnswer(int index, double sliderValue);

    // Stores one row per answer for the signed-in student and reports the
    // completion (the backend rewards each test once), then shows the result.
    // Saving is best effort: a failure or a missing user still shows the
    // result. A submit while one is running does nothing.
    QCoro::Task<void> submit();

    // Every answer back to the start, back to the questions.
    void retake();

signals:
    void changed();

private:
    AssessmentTest m_test;
    QList<int> m_answers;
    bool m_showResult = false;
    int m_score = 0;
    bool m_submitting = false;
};

} // namespace lumivra
