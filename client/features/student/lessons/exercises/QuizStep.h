#pragma once

#include "features/shared/lesson_player/data/ExerciseFlow.h"

#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QWidget;

namespace lumivra {

// The options of one quiz question, locking once one is chosen: the correct
// option turns green, a chosen wrong one red. `answered` runs after a choice.
// `sideBySide` lays the options out in a row, else one per line.
void addLockedOptions(QBoxLayout *column, QWidget *context, LockedAnswers &answers, int question,
                      const QStringList &options, int correctOption, bool sideBySide,
                      std::function<void()> answered);

} // namespace lumivra
