#pragma once

#include "features/student/lessons/data/ExerciseRules.h"
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

#include <optional>

class QLabel;

namespace lumivra {

struct BeliefsExerciseContent;

// The beliefs lesson's exercise. Finishing saves the student's first belief
// with its three reasons to the journal, the self-awards and the completion.
// A retry after a failure continues where it stopped, so nothing is written twice.
class BeliefsExercise final : public LessonExerciseScreen {
    Q_OBJECT
public:
    explicit BeliefsExercise(QWidget *parent = nullptr);

    [[nodiscard]] const BeliefsExerciseState &state() const { return m_state; }

protected:
    QWidget *buildStep(int step) override;
    [[nodiscard]] bool canAdvance() const override { return m_state.canAdvance(step()); }
    [[nodiscard]] QString progressLabel() const override;
    [[nodiscard]] QString busyLabel() const override;
    QCoro::Task<void> complete() override;
    void afterFinish() override;

private:
    [[nodiscard]] const BeliefsExerciseContent &texts() const;
    QWidget *structureStep();
    QWidget *foundationStep();
    QWidget *roofStep();
    QWidget *buildYoursStep();

    BeliefsExerciseState m_state;
    // What a failed finish already wrote, so a retry does not write it again.
    std::optional<QString> m_savedBeliefId;
    bool m_selfXpGiven = false;
    bool m_signedIn = true;
    QLabel *m_houseError = nullptr;
};

} // namespace lumivra
