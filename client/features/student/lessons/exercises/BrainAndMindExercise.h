#pragma once

#include "features/student/lessons/data/ExerciseRules.h"
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

namespace lumivra {

struct BrainAndMindExerciseContent;

// The brain-and-mind lesson's exercise: the inner senses and the spelling
// check of the practice word, forwards and backwards.
class BrainAndMindExercise final : public LessonExerciseScreen {
    Q_OBJECT
public:
    explicit BrainAndMindExercise(QWidget *parent = nullptr);

    [[nodiscard]] const BrainAndMindExerciseState &state() const { return m_state; }

protected:
    QWidget *buildStep(int step) override;
    [[nodiscard]] bool canAdvance() const override { return m_state.canAdvance(step()); }
    [[nodiscard]] QString progressLabel() const override;

private:
    [[nodiscard]] const BrainAndMindExerciseContent &texts() const;
    QWidget *canvasStep();

    BrainAndMindExerciseState m_state;
};

} // namespace lumivra
