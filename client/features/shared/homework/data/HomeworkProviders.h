#pragma once

#include "core/state/AsyncHolder.h"
#include "features/shared/homework/data/Homework.h"

#include <QList>

namespace lumivra {

using HomeworkListHolder = AsyncHolder<QList<Homework>>;

// One class's homework, newest first; one holder per class id, reloaded when
// the user changes or a screen invalidates it after a write.
HomeworkListHolder &classHomeworkProvider(const QString &classId);

// Everything the signed-in teacher set, newest first; empty when nobody is
// signed in.
HomeworkListHolder &teacherHomeworkProvider();

} // namespace lumivra
