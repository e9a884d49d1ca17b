/*
 * Builds one quiz question's answer buttons and keeps their colours and enabled state tied to a
 * shared LockedAnswers record. The buttons go into a new row or column, which is appended to the
 * caller's column. A single repaint lambda restyles every button from the record. It runs once at
 * build time and again after each accepted click, before the caller's `answered` callback.
 */
#include "features/student/lessons/exercises/QuizStep.h"

#include "features/shared/lesson_player/ExerciseWidgets.h"

#include <QBoxLayout>
#include <QPushButton>

namespace lumivra {

void addLockedOptions(QBoxLayout *column, QWidget *context, LockedAnswers &answers, int question,
                      const QStringList &options, int correctOption, bool sideBySide,
                      std::function<void()> answered)
{
    // The cast is needed because the two branches of the conditional have different layout types.
    QBoxLayout *row = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
    QList<QPushButton *> buttons;
    for (int option = 0; option < options.size(); ++option) {
        QPushButton *button = exercise_ui::optionButton(options[option]);
        button->setProperty("question", question);
        button->setProperty("option", option);
        buttons.append(button);
        // A stretch of 1 in a row gives every option the same width. A stacked column uses no
        // stretch.
        row->addWidget(button, sideBySide ? 1 : 0);
    }
    // `answers` is captured by reference, so the LockedAnswers object must outlive these buttons.
    // The button list is copied after the loop, so it holds every option.
    const auto paint = [&answers, question, correctOption, buttons] {
        for (QPushButton *button : buttons) {
            const int option = button->property("option").toInt();
            exercise_ui::applyLook(button, answers.look(question, option, correctOption));
            // Once the question has an answer, every option is disabled, which is what locks the
            // choice.
            button->setEnabled(!answers.answered(question));
        }
    };
    // The first paint shows an answer already recorded when the step is rebuilt.
    paint();
    for (QPushButton *button : buttons) {
        QObject::connect(button, &QPushButton::clicked, context, [&answers, question, button, paint, answered] {
            // Nothing repaints and `answered` does not run unless `choose` accepts the pick.
            if (answers.choose(question, button->property("option").toInt())) {
                paint();
                answered();
            }
        });
    }
    column->addLayout(row);
}

} // namespace lumivra
