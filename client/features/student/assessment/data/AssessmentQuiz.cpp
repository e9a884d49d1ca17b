/*
 * Holds one open quiz's answers and result, scores them here and, on submit, tries to store the
 * answers and report completion before showing the score. setAnswer and retake change the answers.
 * submit fixes the score before its awaited calls and holds m_submitting true while they run.
 */
#include "features/student/assessment/data/AssessmentQuiz.h"

#include "core/auth/AuthProviders.h"
#include "features/shared/xp/data/StudentXpAwarder.h"
#include "features/student/assessment/data/AssessmentRepository.h"

#include <QPointer>

namespace lumivra {

AssessmentQuiz::AssessmentQuiz(AssessmentTest test, QObject *parent)
    : QObject(parent), m_test(std::move(test)), m_answers(m_test.questions.size(), kStartAnswer)
{
}

void AssessmentQuiz::setAnswer(int index, double sliderValue)
{
    if (index < 0 || index >= m_answers.size()) {
        return;
    }
    // The slider reading is rounded and clamped first, e.g. 7.6 becomes 8.
    const int value = assessmentAnswerValue(sliderValue);
    // Readings that round to the same value, such as 5.2 and 4.9, change nothing and emit nothing.
    if (m_answers[index] == value) {
        return;
    }
    m_answers[index] = value;
    emit changed();
}

QCoro::Task<void> AssessmentQuiz::submit()
{
    if (m_submitting || m_showResult) {
        co_return;
    }
    // Computed before any await, so the shown score is the one for the answers at the moment of
    // submitting.
    const int score = assessmentScore(m_answers);
    m_submitting = true;
    emit changed();

    // Lets the code after the awaits tell whether the quiz was destroyed while saving.
    QPointer<AssessmentQuiz> self(this);
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (userId) {
        const QString studentId = *userId;
        const QString testKey = m_test.key;
        // Local copies, so the awaited calls never read members of a quiz that may be gone.
        const QList<int> answers = m_answers;
        const StudentXpAwarder awarder(this);
        try {
            co_await assessmentRepositoryProvider().saveResponses(studentId, testKey, answers);
            co_await awarder.awardAssessmentCompletion(testKey);
        } catch (...) {
            // Saving is best effort: the result is computed here and shows regardless.
        }
    }
    // If the quiz was destroyed meanwhile, stop before writing its members.
    if (!self) {
        co_return;
    }
    m_score = score;
    m_showResult = true;
    m_submitting = false;
    emit changed();
}

void AssessmentQuiz::retake()
{
    if (m_submitting) {
        return;
    }
    m_answers.fill(kStartAnswer);
    m_showResult = false;
    emit changed();
}

} // namespace lumivra
