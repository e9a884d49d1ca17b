/*
 * Runs the step flow shared by every lesson exercise. The shell's Next button goes through onNext,
 * which checks the subclass's advance rule and leaveStep before moving on, and starts finish on
 * the last step. finish records the result through complete, which may suspend. The flow's
 * finishing and finished flags keep the button disabled while the finish runs and after it
 * succeeds.
 */
#include "features/student/lessons/exercises/LessonExerciseScreen.h"

#include "core/router/RouterProvider.h"
#include "features/shared/lesson_player/ExerciseShell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotimer.h>

namespace lumivra {

LessonExerciseScreen::LessonExerciseScreen(QString lessonId, const QString &title, int stepCount, QWidget *parent)
    : QWidget(parent), m_lessonId(std::move(lessonId)), m_flow(stepCount), m_shell(new ExerciseShell(title, this)),
      m_awarder(this)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shell);
    connect(m_shell, &ExerciseShell::nextPressed, this, &LessonExerciseScreen::onNext);
}

void LessonExerciseScreen::start()
{
    showCurrentStep();
}

void LessonExerciseScreen::showCurrentStep()
{
    m_shell->showStep(m_flow.stepIndex(), m_flow.stepCount(), progressLabel(), buildStep(m_flow.stepIndex()),
                      m_flow.isLast(), nextLabel());
    refresh();
}

void LessonExerciseScreen::refresh()
{
    // The button is disabled while a finish is running or done, whatever the step's own rule says.
    m_shell->setCanAdvance(canAdvance() && !m_flow.finishing() && !m_flow.finished());
}

void LessonExerciseScreen::onNext()
{
    if (!canAdvance()) {
        return;
    }
    if (!m_flow.isLast()) {
        // If leaveStep refuses or the flow cannot move, the step stays and only the button state
        // is re-checked.
        if (leaveStep(m_flow.stepIndex()) && m_flow.next()) {
            showCurrentStep();
        } else {
            refresh();
        }
        return;
    }
    finish();
}

QCoro::Task<void> LessonExerciseScreen::finish()
{
    // Proceeds only when the flow's beginFinish agrees; otherwise this call records nothing.
    if (!m_flow.beginFinish()) {
        co_return;
    }
    setFinishing(true);
    // The screen may be closed while complete is awaited; the guarded pointer turns null then, and
    // the code after each await stops.
    QPointer<LessonExerciseScreen> self(this);
    QElapsedTimer sinceClick;
    sinceClick.start();
    bool recorded = false;
    try {
        co_await complete();
        recorded = true;
    } catch (...) {
        // The exercise stays on its last step; "Finish" may be pressed again.
    }
    if (!self) {
        co_return;
    }
    setFinishing(false);
    if (!recorded) {
        // Tells the flow the record failed; refresh then re-evaluates the button, since the screen
        // stays on its last step.
        m_flow.finishFailed();
        refresh();
        co_return;
    }
    m_flow.finishSucceeded();
    refresh();
    // The second click of a double click on "Finish" would land on whatever page comes next
    // (the lesson page opened its exercise again). Leave only once it could have come: until
    // then it falls on the disabled button.
    if (const qint64 wait = QApplication::doubleClickInterval() - sinceClick.elapsed(); wait > 0) {
        QTimer settle;
        settle.setSingleShot(true);
        settle.start(int(wait));
        co_await settle;
        if (!self) {
            co_return;
        }
    }
    afterFinish();
}

void LessonExerciseScreen::setFinishing(bool finishing)
{
    // Without a busy label the shell shows a spinner. With one, that label swaps in, and nextLabel
    // comes back when finishing ends.
    const QString label = busyLabel();
    if (label.isEmpty()) {
        m_shell->setBusy(finishing);
    } else {
        m_shell->setButtonLabel(finishing ? label : nextLabel());
    }
    refresh();
}

QCoro::Task<void> LessonExerciseScreen::complete()
{
    // Copies these into the coroutine frame, so the awaited call does not read members of a screen
    // that might already be gone.
    const StudentXpAwarder awarder = m_awarder;
    const QString lessonId = m_lessonId;
    co_await awarder.awardLessonCompletion(lessonId);
}

void LessonExerciseScreen::afterFinish()
{
    routerProvider().pop();
}

} // namespace lumivra
