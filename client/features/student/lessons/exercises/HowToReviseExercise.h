#pragma once

#include "features/shared/lesson_player/data/ExerciseFlow.h"
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

namespace lumivra {

struct HowToReviseExerciseContent;

// The how-to-revise lesson's exercise: questions whose answers lock with an
// explanation, then the exit step that leads to the revision chat.
class HowToReviseExercise final : public LessonExerciseScreen {
    Q_OBJECT
public:
    explicit HowToReviseExercise(QWidget *parent = nullptr);

    [[nodiscard]] const LockedAnswers &answers() const { return m_answers; }

protected:
    QWidget *buildStep(int step) override;
    [[nodiscard]] bool canAdvance() const override;
    [[nodiscard]] QString progressLabel() const override;
    [[nodiscard]] QString nextLabel() const override;
    void afterFinish() override;

private:
    [[nodiscard]] const HowToReviseExerciseContent &texts() const;
    [[nodiscard]] int questionCount() const;

    LockedAnswers m_answers;
};

} // namespace lumivra
