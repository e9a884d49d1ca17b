#pragma once

#include "features/shared/lesson_player/data/ExerciseFlow.h"
#include "features/shared/xp/data/StudentXpAwarder.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace lumivra {

class ExerciseShell;

// What every lesson exercise shares: the shell, forward-only steps, and the
// finish that records the lesson's completion once and then closes. Leaving
// before the end records nothing (the state simply goes with the screen).
class LessonExerciseScreen : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] ExerciseShell *shell() const { return m_shell; }
    [[nodiscard]] const ExerciseFlow &flow() const { return m_flow; }
    [[nodiscard]] const QString &lessonId() const { return m_lessonId; }

protected:
    LessonExerciseScreen(QString lessonId, const QString &title, int stepCount, QWidget *parent);

    // Shows the first step; derived constructors call it once their state is ready.
    void start();
    // The body of the current step, built fresh.
    virtual QWidget *buildStep(int step) = 0;
    // The current step's advance rule.
    [[nodiscard]] virtual bool canAdvance() const = 0;
    [[nodiscard]] virtual QString progressLabel() const = 0;
    // The button's label on the current step; empty for "Next" / "Finish".
    [[nodiscard]] virtual QString nextLabel() const { return {}; }
    // "Next" on a step before the last; false keeps the step (it showed why).
    virtual bool leaveStep(int step)
    {
        (void)step;
        return true;
    }
    // Records the finished exercise (by default the lesson's completion).
    // Throws on failure; the exercise then stays on its last step.
    virtual QCoro::Task<void> complete();
    // After a recorded finish, while the screen is open: closes it (some open a follow-up).
    virtual void afterFinish();

    // While the finish is recorded the button shows this label, else a spinner.
    [[nodiscard]] virtual QString busyLabel() const { return {}; }

    // Call after a change of state: re-checks the advance rule.
    void refresh();
    [[nodiscard]] int step() const { return m_flow.stepIndex(); }
    [[nodiscard]] const StudentXpAwarder &awarder() const { return m_awarder; }

private:
    void onNext();
    QCoro::Task<void> finish();
    void showCurrentStep();
    void setFinishing(bool finishing);

    QString m_lessonId;
    ExerciseFlow m_flow;
    ExerciseShell *m_shell;
    StudentXpAwarder m_awarder;
};

} // namespace lumivra
