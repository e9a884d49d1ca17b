#pragma once

#include "features/shared/homework/data/Homework.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Homework as its teacher sees it (stateless). Operations fail with the
// backend's error.
class HomeworkRepository final {
public:
    // A class's homework, newest first.
    QCoro::Task<QList<Homework>> classHomework(QString classId) const;
    // Everything a teacher set, newest first.
    QCoro::Task<QList<Homework>> teacherHomework(QString teacherId) const;
    // The backend removes its submissions and its attachment with it.
    QCoro::Task<void> deleteHomework(QString homeworkId) const;
};

const HomeworkRepository &homeworkRepositoryProvider();

} // namespace lumivra
