#pragma once

#include "core/state/AsyncHolder.h"
#include "features/teacher/classes/data/ClassRecords.h"

#include <QList>

namespace lumivra {

using TeacherClassesHolder = AsyncHolder<QList<ClassInfo>>;
using ClassStudentsHolder = AsyncHolder<QList<ClassStudent>>;
using PendingClassStudentsHolder = AsyncHolder<QList<PendingClassStudent>>;

// The signed-in teacher's classes, newest first; empty when nobody is signed
// in. Reloads when the user changes or a screen invalidates it after a write.
TeacherClassesHolder &teacherClassesProvider();

// A class's roster; one holder per class id, reloaded when the user changes
// or a screen invalidates it.
ClassStudentsHolder &classStudentsProvider(const QString &classId);

// The students asked to join a class who have not answered yet; one holder
// per class id, reloaded like the roster.
PendingClassStudentsHolder &pendingClassStudentsProvider(const QString &classId);

} // namespace lumivra
