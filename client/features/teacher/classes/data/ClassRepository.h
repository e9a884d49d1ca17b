#pragma once

#include "features/teacher/classes/data/ClassRecords.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// A teacher's classes and rosters (stateless). Operations fail with the
// backend's error.
class ClassRepository final {
public:
    // The teacher's classes, newest first, with their roster sizes.
    QCoro::Task<QList<ClassInfo>> listClasses(QString teacherId) const;
    // A class's roster, in the order returned.
    QCoro::Task<QList<ClassStudent>> listStudents(QString classId) const;
    // The students asked to join this class who have not answered yet.
    QCoro::Task<QList<PendingClassStudent>> listPendingStudents(QString classId) const;

    QCoro::Task<void> createClass(QString name, QString teacherId) const;
    QCoro::Task<void> renameClass(QString classId, QString name) const;
    // The backend removes the roster and the homework with it.
    QCoro::Task<void> deleteClass(QString classId) const;

    // Asks the student whose unique code is `code` to join the class: they
    // accept in the app. A refusal (unknown code, not a student, ...) fails
    // with the server's "error" text, empty when it gave none.
    QCoro::Task<AddStudentOutcome> addStudentByCode(QString classId, QString code) const;
    // Their submission history stays.
    QCoro::Task<void> removeStudent(QString classId, QString studentId) const;

    // The class's one group conversation, created on first use; its members
    // follow the roster. Returns the conversation id.
    QCoro::Task<QString> openClassChat(QString classId, QString className, QStringList studentIds) const;
};

const ClassRepository &classRepositoryProvider();

} // namespace lumivra
