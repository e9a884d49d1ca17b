#pragma once

#include "features/student/lessons/data/ExerciseRules.h"
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

namespace lumivra {

struct VirtualReadingContent;

// The virtual-reading lesson's exercise: the passage, then one free answer per
// question with an example to reveal. The answers are not stored anywhere.
class VirtualReadingExercise final : public LessonExerciseScreen {
    Q_OBJECT
public:
    explicit VirtualReadingExercise(QWidget *parent = nullptr);

    [[nodiscard]] const VirtualReadingExerciseState &state() const { return m_state; }

protected:
    QWidget *buildStep(int step) override;
    [[nodiscard]] bool canAdvance() const override { return m_state.canAdvance(step()); }
    [[nodiscard]] QString progressLabel() const override;

private:
    [[nodiscard]] const VirtualReadingContent &texts() const;

    VirtualReadingExerciseState m_state;
};

} // namespace lumivra
