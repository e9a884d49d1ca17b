/*
 * Builds the how-to-revise exercise as one step per question plus a closing step, whose finish
 * leads on to the revision chat. Answers are kept in m_answers, where a chosen option locks. The
 * advance rule, the progress label and the button label all compare the current step with the
 * number of questions.
 */
#include "features/student/lessons/exercises/HowToReviseExercise.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "features/shared/lesson_player/ExerciseWidgets.h"
#include "features/student/lessons/exercises/QuizStep.h"
#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

using namespace exercise_ui;

HowToReviseExercise::HowToReviseExercise(QWidget *parent)
    : LessonExerciseScreen(
          QStringLiteral("how_to_revise"),
          QString::fromUtf8(howToReviseExerciseContentFor(localeProvider().languageCode().toStdString()).title),
          int(howToReviseExerciseContentFor(localeProvider().languageCode().toStdString()).questions.size()) + 1,
          parent)
{
    setObjectName(QStringLiteral("HowToReviseExercise"));
    start();
}

const HowToReviseExerciseContent &HowToReviseExercise::texts() const
{
    return howToReviseExerciseContentFor(localeProvider().languageCode().toStdString());
}

int HowToReviseExercise::questionCount() const
{
    return int(texts().questions.size());
}

bool HowToReviseExercise::canAdvance() const
{
    // The exit step always lets the student advance; a question step does so only once it has an
    // answer.
    return step() >= questionCount() || m_answers.answered(step());
}

QString HowToReviseExercise::progressLabel() const
{
    const HowToReviseExerciseContent &c = texts();
    if (step() >= questionCount()) {
        return QString::fromUtf8(c.exitLabel);
    }
    // The placeholders take the 1-based step and the question count: step 0 of 5 gives current 1
    // and total 5.
    return fillPlaceholders(QString::fromUtf8(c.questionLabel), {{QStringLiteral("current"), QString::number(step() + 1)},
                                                    {QStringLiteral("total"), QString::number(questionCount())}});
}

QString HowToReviseExercise::nextLabel() const
{
    // Only the exit step replaces the default Finish label.
    return step() >= questionCount() ? QString::fromUtf8(texts().exitButton) : QString();
}

QWidget *HowToReviseExercise::buildStep(int index)
{
    const HowToReviseExerciseContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    // Any index from questionCount on builds the trophy exit step.
    if (index >= questionCount()) {
        column->addWidget(bigSymbol(QStringLiteral("🏆")));
        column->addWidget(text(QString::fromUtf8(c.exitText), TextStyle::Title));
        QLabel *sub = text(QString::fromUtf8(c.exitSubtext), TextStyle::Muted);
        sub->setAlignment(Qt::AlignCenter);
        column->addWidget(sub);
        column->addStretch();
        return body;
    }
    const HowToReviseQuestion &question = c.questions[std::size_t(index)];
    column->addWidget(text(QString::fromUtf8(question.question), TextStyle::Bold));
    QStringList options;
    for (const char *option : question.options) {
        options.append(QString::fromUtf8(option));
    }
    QLabel *result = verdict(QString(), false);
    result->hide();
    addLockedOptions(column, this, m_answers, index, options, question.correctIndex, false,
                     [this, result, index, &question, &c] {
                         // The verdict joins the correct or not-quite word to the question's
                         // explanation with a space.
                         const bool right = m_answers.answer(index) == question.correctIndex;
                         setVerdict(result,
                                    QString::fromUtf8(right ? c.correct : c.notQuite) + QLatin1Char(' ') +
                                        QString::fromUtf8(question.explanation),
                                    right);
                         result->show();
                         refresh();
                     });
    column->addWidget(result);
    column->addStretch();
    return body;
}

void HowToReviseExercise::afterFinish()
{
    // Pops the exercise before pushing the chat, so the chat takes its place on the stack.
    routerProvider().pop();
    routerProvider().push(QStringLiteral("/student/revision/chat"));
}

} // namespace lumivra
