#pragma once

#include "features/student/lessons/data/ExerciseRules.h"
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

class QLabel;

namespace lumivra {

struct UnderstandingStrategyContent;

// The understanding-strategy lesson's exercise: the eight steps on the demo
// word, ending in the vocabulary builder's add screen.
class UnderstandingStrategyExercise final : public LessonExerciseScreen {
    Q_OBJECT
public:
    explicit UnderstandingStrategyExercise(QWidget *parent = nullptr);

    [[nodiscard]] const UnderstandingStrategyExerciseState &state() const { return m_state; }

protected:
    QWidget *buildStep(int step) override;
    [[nodiscard]] bool canAdvance() const override { return m_state.canAdvance(step()); }
    [[nodiscard]] QString progressLabel() const override;
    [[nodiscard]] QString nextLabel() const override;
    bool leaveStep(int step) override;
    void afterFinish() override;

private:
    [[nodiscard]] const UnderstandingStrategyContent &texts() const;

    UnderstandingStrategyExerciseState m_state;
    QLabel *m_wordError = nullptr;
};

} // namespace lumivra
