/*
 * Runs the virtual-reading lesson: step 0 shows the passage and each later step asks one question
 * with a free-text answer. An example answer can be revealed on each question step. The step count
 * is derived from the number of questions in the current language's content. `m_state` keeps the
 * answers and the revealed examples keyed by step index, so a rebuilt step restores both and
 * canAdvance can judge the current step.
 */
#include "features/student/lessons/exercises/VirtualReadingExercise.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/lesson_player/ExerciseWidgets.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

using namespace exercise_ui;

VirtualReadingExercise::VirtualReadingExercise(QWidget *parent)
    : LessonExerciseScreen(
          QStringLiteral("virtual_reading"),
          QString::fromUtf8(virtualReadingContentFor(localeProvider().languageCode().toStdString()).title),
          VirtualReadingExerciseState::stepCount(
              int(virtualReadingContentFor(localeProvider().languageCode().toStdString()).questions.size())),
          parent)
{
    setObjectName(QStringLiteral("VirtualReadingExercise"));
    start();
}

const VirtualReadingContent &VirtualReadingExercise::texts() const
{
    return virtualReadingContentFor(localeProvider().languageCode().toStdString());
}

QString VirtualReadingExercise::progressLabel() const
{
    const VirtualReadingContent &c = texts();
    if (step() == 0) {
        return QString::fromUtf8(c.passageLabel);
    }
    // For step 2 of three questions this builds "<questionWord> 2 <ofWord> 3".
    return QStringLiteral("%1 %2 %3 %4").arg(QString::fromUtf8(c.questionWord)).arg(step()).arg(QString::fromUtf8(c.ofWord)).arg(c.questions.size());
}

QWidget *VirtualReadingExercise::buildStep(int index)
{
    const VirtualReadingContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    if (index == 0) {
        column->addWidget(text(QString::fromUtf8(c.intro), TextStyle::Bold));
        QLabel *passage = framedBox(QString::fromUtf8(c.passage));
        passage->setObjectName(QStringLiteral("passage"));
        column->addWidget(passage);
        column->addStretch();
        return body;
    }
    // Step 1 maps to questions[0]. Steps are offset by one because step 0 shows the passage.
    const QContent &question = c.questions[std::size_t(index - 1)];
    column->addWidget(text(QString::fromUtf8(question.question), TextStyle::Bold));
    // Answers are keyed by step index, not question index. An empty string is the default when
    // none exists yet.
    auto *answer = new QPlainTextEdit(m_state.answers.value(index), body);
    answer->setObjectName(QStringLiteral("visualization"));
    answer->setPlaceholderText(QString::fromUtf8(c.answerHint));
    answer->setFixedHeight(answer->fontMetrics().lineSpacing() * 3 + 24);
    connect(answer, &QPlainTextEdit::textChanged, this, [this, answer, index] {
        // insert overwrites, so the map holds only the latest text of each step.
        m_state.answers.insert(index, answer->toPlainText());
        refresh();
    });
    column->addWidget(answer);
    auto *reveal = new QPushButton(QString::fromUtf8(c.showExample), body);
    reveal->setObjectName(QStringLiteral("showExample"));
    reveal->setFlat(true);
    reveal->setCursor(Qt::PointingHandCursor);
    reveal->setIcon(widgets::materialIcon(QStringLiteral("visibility"), lesson_colors::heading(), 20));
    reveal->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(lesson_colors::heading().name()));
    column->addWidget(reveal, 0, Qt::AlignLeft);
    QLabel *example = tintedBox(QString::fromUtf8(question.exampleAnswer), true);
    example->setObjectName(QStringLiteral("exampleAnswer"));
    // A reveal is remembered in the state, so the example stays visible after the step is rebuilt.
    example->setVisible(m_state.revealed.contains(index));
    column->addWidget(example);
    connect(reveal, &QPushButton::clicked, this, [this, example, index] {
        // Nothing removes an index from `revealed`, so an example stays shown once revealed.
        m_state.revealed.insert(index);
        example->show();
    });
    column->addStretch();
    return body;
}

} // namespace lumivra
