/*
 * Shows the reading-and-conceptualizing lesson as a fixed series of steps: the sentence framed,
 * the sentence spoken, questions to picture it, a story, then a quiz on the story. Every text
 * comes from the content table for the current language. The quiz step reads and writes
 * `m_answers` through addLockedOptions, and canAdvance reads the same record, so the lesson can
 * only move past the quiz once every question has been answered.
 */
#include "features/student/lessons/exercises/ReadingConceptualizingExercise.h"

#include "core/i18n/LocaleNotifier.h"
#include "features/shared/lesson_player/ExerciseWidgets.h"
#include "features/student/lessons/data/ExerciseRules.h"
#include "features/student/lessons/exercises/QuizStep.h"
#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

using namespace exercise_ui;

ReadingConceptualizingExercise::ReadingConceptualizingExercise(QWidget *parent)
    : LessonExerciseScreen(
          QStringLiteral("reading_and_conceptualizing"),
          QString::fromUtf8(readingConceptualizingContentFor(localeProvider().languageCode().toStdString()).title),
          ReadingConceptualizingRules::StepCount, parent)
{
    setObjectName(QStringLiteral("ReadingConceptualizingExercise"));
    start();
}

const ReadingConceptualizingContent &ReadingConceptualizingExercise::texts() const
{
    return readingConceptualizingContentFor(localeProvider().languageCode().toStdString());
}

QString ReadingConceptualizingExercise::progressLabel() const
{
    // stepNames holds five entries, so step() must stay below five here.
    return QString::fromUtf8(texts().stepNames[std::size_t(step())]);
}

bool ReadingConceptualizingExercise::canAdvance() const
{
    // Only the quiz step is gated. With three quiz questions, all three must be answered before it
    // returns true.
    return step() != ReadingConceptualizingRules::QuizStep || m_answers.allAnswered(int(texts().quiz.size()));
}

QWidget *ReadingConceptualizingExercise::buildStep(int index)
{
    const ReadingConceptualizingContent &c = texts();
    const QString sentence = QString::fromUtf8(c.sentence);
    QVBoxLayout *column = nullptr;
    // stepBody hands back the body widget and sets `column` through the pointer, so `column` is
    // valid from here on.
    QWidget *body = stepBody(&column);
    switch (index) {
    case 0:
        column->addWidget(text(QString::fromUtf8(c.seeWordsIntro), TextStyle::Bold));
        column->addWidget(framedBox(sentence, true));
        column->addWidget(text(QString::fromUtf8(c.blurryNote), TextStyle::Muted));
        break;
    case 1:
        column->addWidget(text(QString::fromUtf8(c.innerVoiceIntro), TextStyle::Bold));
        column->addWidget(tintedBox(QString::fromUtf8(c.trySaying) + QLatin1Char('\n') + QStringLiteral("\"%1\"").arg(sentence), true));
        column->addWidget(text(QString::fromUtf8(c.missNote)));
        break;
    case 2: {
        column->addWidget(text(QString::fromUtf8(c.mindVideoIntro), TextStyle::Bold));
        QStringList lines{QString::fromUtf8(c.thinkAgain)};
        for (const char *question : c.videoQuestions) {
            lines.append(QStringLiteral("•  ") + QString::fromUtf8(question));
        }
        column->addWidget(tintedBox(lines.join(QLatin1Char('\n'))));
        break;
    }
    case 3:
        column->addWidget(text(QString::fromUtf8(c.storyIntro), TextStyle::Bold));
        column->addWidget(framedBox(QString::fromUtf8(c.story)));
        column->addWidget(text(QString::fromUtf8(c.storyNote), TextStyle::Muted));
        break;
    // Step 4 lands here, and so does any index above 3.
    default:
        for (std::size_t q = 0; q < c.quiz.size(); ++q) {
            const QuizQuestionContent &question = c.quiz[q];
            // Questions are numbered from 1, so quiz[0] shows as "1. …".
            column->addWidget(text(QStringLiteral("%1. %2").arg(q + 1).arg(QString::fromUtf8(question.question)), TextStyle::Bold));
            QStringList options;
            for (const char *option : question.options) {
                options.append(QString::fromUtf8(option));
            }
            // The question's position doubles as its key in `m_answers`, and options sit side by
            // side. refresh() runs after each accepted choice, because that is the moment
            // canAdvance's result can change.
            addLockedOptions(column, this, m_answers, int(q), options, question.correctIndex, true, [this] { refresh(); });
        }
        break;
    }
    column->addStretch();
    return body;
}

} // namespace lumivra
