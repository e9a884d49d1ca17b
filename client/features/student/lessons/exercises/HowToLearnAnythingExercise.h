#pragma once

#include "features/student/lessons/data/ExerciseRules.h"
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

namespace lumivra {

struct HowToLearnAnythingContent;

// The how-to-learn-anything lesson's exercise: the seven steps, a worked
// column sum, the student's own sum ("58 + 76") and other subjects.
class HowToLearnAnythingExercise final : public LessonExerciseScreen {
    Q_OBJECT
public:
    explicit HowToLearnAnythingExercise(QWidget *parent = nullptr);

    [[nodiscard]] const HowToLearnAnythingExerciseState &state() const { return m_state; }

protected:
    QWidget *buildStep(int step) override;
    [[nodiscard]] bool canAdvance() const override { return m_state.canAdvance(step()); }
    [[nodiscard]] QString progressLabel() const override;

private:
    [[nodiscard]] const HowToLearnAnythingContent &texts() const;

    HowToLearnAnythingExerciseState m_state;
};

} // namespace lumivra
