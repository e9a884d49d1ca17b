/*
 * Keeps two small pieces of exercise state with no widgets. `ExerciseFlow` moves a step index
 * forward and guards the finish against repeats, and `LockedAnswers` keeps the first answer to
 * each question and decides how each option is drawn.
 */
#include "features/shared/lesson_player/data/ExerciseFlow.h"

#include <algorithm>

namespace lumivra {

// A step count below 1 becomes 1, so a flow with no steps starts on its last step with progress
// 1.0.
ExerciseFlow::ExerciseFlow(int stepCount) : m_count(std::max(stepCount, 1)) {}

double ExerciseFlow::progress() const
{
    // For example, step 0 of 4 gives 0.25, and the last step gives 1.0.
    return double(m_step + 1) / double(m_count);
}

bool ExerciseFlow::next()
{
    if (isLast()) {
        return false;
    }
    ++m_step;
    return true;
}

bool ExerciseFlow::beginFinish()
{
    if (!isLast() || m_finish != Finish::Idle) {
        return false;
    }
    m_finish = Finish::Running;
    return true;
}

void ExerciseFlow::finishFailed()
{
    // Only an in-flight finish goes back to Idle, so a late failure cannot undo a finish that
    // succeeded.
    if (m_finish == Finish::Running) {
        m_finish = Finish::Idle;
    }
}

void ExerciseFlow::finishSucceeded()
{
    // Set without checking, so it also marks Done when `beginFinish` was never called.
    m_finish = Finish::Done;
}

bool LockedAnswers::choose(int question, int option)
{
    // The first answer wins; later choices for the same question are refused.
    if (m_answers.contains(question)) {
        return false;
    }
    m_answers.insert(question, option);
    return true;
}

std::optional<int> LockedAnswers::answer(int question) const
{
    const auto found = m_answers.constFind(question);
    if (found == m_answers.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool LockedAnswers::allAnswered(int count) const
{
    // A count of zero or less returns true, since there is nothing to check.
    for (int question = 0; question < count; ++question) {
        if (!m_answers.contains(question)) {
            return false;
        }
    }
    return true;
}

OptionLook LockedAnswers::look(int question, int option, int correctOption) const
{
    const std::optional<int> chosen = answer(question);
    if (!chosen) {
        return OptionLook::Neutral;
    }
    // For example, with correct option 2 and option 0 chosen, option 2 is Right, option 0 is Wrong
    // and option 1 is Neutral; when the chosen option is the correct one, it is drawn Right.
    if (option == correctOption) {
        return OptionLook::Right;
    }
    return option == *chosen ? OptionLook::Wrong : OptionLook::Neutral;
}

} // namespace lumivra
