#pragma once

#include <optional>

#include <QHash>

namespace lumivra {

// Where an exercise stands: its step (forward only) and whether its completion
// is being recorded or has been. A second "Finish" while the first is in
// flight, or after it succeeded, is refused, so a double click records once.
class ExerciseFlow final {
public:
    explicit ExerciseFlow(int stepCount);

    [[nodiscard]] int stepIndex() const { return m_step; }
    [[nodiscard]] int stepCount() const { return m_count; }
    [[nodiscard]] bool isLast() const { return m_step == m_count - 1; }
    // (stepIndex + 1) / stepCount
    [[nodiscard]] double progress() const;

    // Moves to the next step; false on the last one.
    bool next();

    // True when this call may record the completion now.
    bool beginFinish();
    // The recording failed: "Finish" may be pressed again.
    void finishFailed();
    void finishSucceeded();
    [[nodiscard]] bool finishing() const { return m_finish == Finish::Running; }
    [[nodiscard]] bool finished() const { return m_finish == Finish::Done; }

private:
    enum class Finish { Idle, Running, Done };
    int m_count;
    int m_step = 0;
    Finish m_finish = Finish::Idle;
};

// How one option of a quiz question is drawn.
enum class OptionLook { Neutral, Right, Wrong };

// Answers of a quiz whose questions lock once answered, right or wrong.
class LockedAnswers final {
public:
    // Records `option` for `question` unless it already has an answer; true when recorded.
    bool choose(int question, int option);
    [[nodiscard]] std::optional<int> answer(int question) const;
    [[nodiscard]] bool answered(int question) const { return m_answers.contains(question); }
    // Every question from 0 to count - 1 has an answer.
    [[nodiscard]] bool allAnswered(int count) const;

    // Before an answer every option is neutral; afterwards the correct one is
    // right, a chosen wrong one wrong, the others neutral.
    [[nodiscard]] OptionLook look(int question, int option, int correctOption) const;

private:
    QHash<int, int> m_answers;
};

} // namespace lumivra
