#include "features/teacher/classes/data/ClassProviders.h"

#include "core/auth/UserScopedHolders.h"
#include "features/teacher/classes/data/ClassRepository.h"

namespace lumivra {

namespace {

// Only a signed-in teacher has requests of its own to ask about.
QCoro::Task<QList<PendingClassStudent>> loadPending(QString classId)
{
    // With no signed-in user, resolves to an empty list without calling the repository.
    if (!currentUserIdProvider().value()) {
        co_return QList<PendingClassStudent>();
    }
    co_return co_await classRepositoryProvider().listPendingStudents(classId);
}

} // namespace

// Cached per-user holders for the teacher's classes, each class's roster and its pending join
// requests, all loaded through ClassRepository.
TeacherClassesHolder &teacherClassesProvider()
{
    return userListHolder<ClassInfo>("teacherClasses",
                                     [](QString id) { return classRepositoryProvider().listClasses(id); });
}

ClassStudentsHolder &classStudentsProvider(const QString &classId)
{
    // The classId is passed along with the holder's name, so each class has its own roster entry.
    return userScopedHolder<QList<ClassStudent>>(
        "classStudents", classId, [](QString id) { return classRepositoryProvider().listStudents(id); });
}

PendingClassStudentsHolder &pendingClassStudentsProvider(const QString &classId)
{
    return userScopedHolder<QList<PendingClassStudent>>("pendingClassStudents", classId, &loadPending);
}

} // namespace lumivra
