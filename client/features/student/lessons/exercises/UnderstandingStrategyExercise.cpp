/*
 * Walks the student through the understanding strategy on one demo word, over eight steps.
 * `m_state` holds what was typed and is the only thing that survives step rebuilds. Step 0 asks
 * for the word and is checked in leaveStep against the localized demo word. Step 2 collects the
 * student's own example, which step 3 then quotes. The last step relabels the next button, and
 * finishing swaps this screen for the vocabulary add route.
 */
#include "features/student/lessons/exercises/UnderstandingStrategyExercise.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "features/shared/lesson_player/ExerciseWidgets.h"
#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lumivra {

using namespace exercise_ui;

UnderstandingStrategyExercise::UnderstandingStrategyExercise(QWidget *parent)
    : LessonExerciseScreen(QStringLiteral("understanding_strategy"),
                           QString::fromUtf8(understandingStrategyContentFor(localeProvider().languageCode().toStdString()).title),
                           UnderstandingStrategyExerciseState::StepCount, parent)
{
    setObjectName(QStringLiteral("UnderstandingStrategyExercise"));
    start();
}

const UnderstandingStrategyContent &UnderstandingStrategyExercise::texts() const
{
    return understandingStrategyContentFor(localeProvider().languageCode().toStdString());
}

QString UnderstandingStrategyExercise::progressLabel() const
{
    return QString::fromUtf8(texts().stepNames[std::size_t(step())]);
}

QString UnderstandingStrategyExercise::nextLabel() const
{
    // Returns an empty label on every step but the last. On the last step it returns the content's
    // done text.
    return step() == UnderstandingStrategyExerciseState::StepCount - 1 ? QString::fromUtf8(texts().doneButton) : QString();
}

// Only leaving step 0 is checked; every other step returns true at once.
bool UnderstandingStrategyExercise::leaveStep(int index)
{
    if (index != 0) {
        return true;
    }
    // The state decides whether the typed word matches and sets `wordError`. The label then
    // mirrors that flag. `m_wordError` exists only after step 0 has been built.
    const bool passed = m_state.submitWord(QString::fromUtf8(texts().demoWord));
    m_wordError->setVisible(m_state.wordError);
    return passed;
}

QWidget *UnderstandingStrategyExercise::buildStep(int index)
{
    const UnderstandingStrategyContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    switch (index) {
    case 0: {
        column->addWidget(text(QString::fromUtf8(c.identifyText)));
        column->addWidget(text(QString::fromUtf8(c.wordLabel), TextStyle::Bold));
        // The field is prefilled from the state, so a rebuilt step keeps what was typed.
        auto *word = new QLineEdit(m_state.word, body);
        word->setObjectName(QStringLiteral("unknownWord"));
        word->setPlaceholderText(QString::fromUtf8(c.wordHint));
        word->setMinimumHeight(38);
        column->addWidget(word);
        m_wordError = verdict(QString::fromUtf8(c.wordError), false);
        m_wordError->setObjectName(QStringLiteral("wordError"));
        m_wordError->setVisible(m_state.wordError);
        column->addWidget(m_wordError);
        // Typing hides any earlier error at once. refresh() lets the screen re-check canAdvance
        // with the new word.
        connect(word, &QLineEdit::textChanged, this, [this](const QString &typed) {
            m_state.editWord(typed);
            m_wordError->setVisible(false);
            refresh();
        });
        break;
    }
    case 1:
        column->addWidget(text(QString::fromUtf8(c.meaningText) + QStringLiteral("\n\n") + QString::fromUtf8(c.meaningQuestion)));
        break;
    case 2: {
        column->addWidget(text(QString::fromUtf8(c.exampleText)));
        auto *example = new QPlainTextEdit(m_state.example, body);
        example->setObjectName(QStringLiteral("ownExample"));
        example->setPlaceholderText(QString::fromUtf8(c.exampleHint));
        // The box is three lines tall plus 24 px of padding; for example, a 16 px line spacing
        // gives 72 px.
        example->setFixedHeight(example->fontMetrics().lineSpacing() * 3 + 24);
        connect(example, &QPlainTextEdit::textChanged, this, [this, example] {
            m_state.example = example->toPlainText();
            refresh();
        });
        column->addWidget(example);
        break;
    }
    case 3:
        // "{example}" is replaced with the example exactly as the student typed it in step 2.
        column->addWidget(text(fillPlaceholders(QString::fromUtf8(c.pictureText), {{QStringLiteral("example"), m_state.example}})));
        break;
    case 4:
        column->addWidget(text(QString::fromUtf8(c.emotionText)));
        break;
    case 5: {
        column->addWidget(text(QString::fromUtf8(c.seeItText)));
        QLabel *label = tintedBox(QString::fromUtf8(c.labelWord));
        label->setObjectName(QStringLiteral("labelWord"));
        label->setAlignment(Qt::AlignCenter);
        // The new rules are appended so the tinted box keeps its base style.
        label->setStyleSheet(label->styleSheet() + QStringLiteral("font-size: 32px; font-weight: 700; letter-spacing: 8px;"));
        column->addWidget(label);
        break;
    }
    case 6:
        column->addWidget(text(QString::fromUtf8(c.hearItText)));
        break;
    default:
        column->addWidget(bigSymbol(QStringLiteral("🏆")));
        column->addWidget(text(QString::fromUtf8(c.doneText), TextStyle::Title));
        column->addWidget(text(QString::fromUtf8(c.doneSubtext), TextStyle::Muted));
        break;
    }
    column->addStretch();
    return body;
}

// The current route is popped before the vocabulary add route is pushed.
void UnderstandingStrategyExercise::afterFinish()
{
    routerProvider().pop();
    routerProvider().push(QStringLiteral("/student/vocab/add"));
}

} // namespace lumivra
