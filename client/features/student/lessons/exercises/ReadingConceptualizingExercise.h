#pragma once

#include "features/shared/lesson_player/data/ExerciseFlow.h"
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

namespace lumivra {

struct ReadingConceptualizingContent;

// The reading-and-conceptualizing lesson's exercise: see, hear, picture, then
// three questions on the story whose answers lock once chosen.
class ReadingConceptualizingExercise final : public LessonExerciseScreen {
    Q_OBJECT
public:
    explicit ReadingConceptualizingExercise(QWidget *parent = nullptr);

    [[nodiscard]] const LockedAnswers &answers() const { return m_answers; }

protected:
    QWidget *buildStep(int step) override;
    [[nodiscard]] bool canAdvance() const override;
    [[nodiscard]] QString progressLabel() const override;

private:
    [[nodiscard]] const ReadingConceptualizingContent &texts() const;

    LockedAnswers m_answers;
};

} // namespace lumivra
