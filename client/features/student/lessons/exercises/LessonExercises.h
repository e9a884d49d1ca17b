#pragma once

#include <QString>

class QWidget;

namespace lumivra {

// The exercise of a lesson; nothing for a lesson without one.
QWidget *buildLessonExercise(const QString &lessonId, QWidget *parent = nullptr);

} // namespace lumivra
