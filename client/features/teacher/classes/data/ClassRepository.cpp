/*
 * Implements the teacher's class operations as coroutines over the Supabase client. Reads select
 * from the classes and roster tables or call RPCs, then map each row through the record parsers.
 * Writes insert, update or delete rows and return nothing. Adding a student goes through a server
 * function whose answer must be 200. The repository holds no state, so classRepositoryProvider
 * hands out one static instance.
 */
#include "features/teacher/classes/data/ClassRepository.h"

#include "core/supabase/StrictFunctionCall.h"
#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

namespace {

// These table names are shared by the queries below, and kRoster is also the relation that
// listClasses embeds.
const QString kClasses = QStringLiteral("classes");
const QString kRoster = QStringLiteral("teacher_class_students");

} // namespace

QCoro::Task<QList<ClassInfo>> ClassRepository::listClasses(QString teacherId) const
{
    // Embedding teacher_class_students(student_id) returns one child row per enrolled student,
    // which ClassInfo::fromJson counts. Passing false to order sorts created_at descending, so the
    // newest class comes first.
    const QJsonArray rows = co_await supabase()
                                .from(kClasses)
                                .select(QStringLiteral("id, name, teacher_class_students(student_id)"))
                                .eq(QStringLiteral("teacher_id"), teacherId)
                                .order(QStringLiteral("created_at"), false)
                                .execute();
    QList<ClassInfo> classes;
    classes.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        classes.append(ClassInfo::fromJson(row.toObject()));
    }
    co_return classes;
}

QCoro::Task<QList<ClassStudent>> ClassRepository::listStudents(QString classId) const
{
    // Only the embedded profile of each roster row is selected, so every row is an object with a
    // single profiles member.
    const QJsonArray rows = co_await supabase()
                                .from(kRoster)
                                .select(QStringLiteral("profiles(id, display_name, unique_code)"))
                                .eq(QStringLiteral("class_id"), classId)
                                .execute();
    QList<ClassStudent> students;
    students.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        const QJsonValue profile = row.toObject().value(QLatin1String("profiles"));
        // A row whose profile is null or not an object is skipped rather than turned into an empty
        // student, so the roster can be shorter than the row count.
        if (profile.isObject()) {
            students.append(ClassStudent::fromJson(profile.toObject()));
        }
    }
    co_return students;
}

QCoro::Task<QList<PendingClassStudent>> ClassRepository::listPendingStudents(QString classId) const
{
    // The RPC takes no class argument and returns every link request the user has sent. The list
    // is therefore filtered here to class-kind requests for this class id, and a non-array answer
    // gives an empty list through toArray.
    const QJsonValue rows = co_await supabase().rpc(QStringLiteral("my_sent_link_requests"));
    QList<PendingClassStudent> pending;
    for (const QJsonValue &row : rows.toArray()) {
        const QJsonObject request = row.toObject();
        if (request.value(QLatin1String("kind")).toString() == QLatin1String("class")
            && request.value(QLatin1String("class_id")).toString() == classId) {
            pending.append(PendingClassStudent::fromJson(request));
        }
    }
    co_return pending;
}

QCoro::Task<void> ClassRepository::createClass(QString name, QString teacherId) const
{
    QJsonObject row;
    row.insert(QStringLiteral("teacher_id"), teacherId);
    row.insert(QStringLiteral("name"), name);
    // The insert is awaited only for completion or failure, and no new id is read back.
    co_await supabase().from(kClasses).insert(row).execute();
}

QCoro::Task<void> ClassRepository::renameClass(QString classId, QString name) const
{
    QJsonObject row;
    row.insert(QStringLiteral("name"), name);
    // The eq filter restricts the update to the row with this class id.
    co_await supabase().from(kClasses).update(row).eq(QStringLiteral("id"), classId).execute();
}

QCoro::Task<void> ClassRepository::deleteClass(QString classId) const
{
    co_await supabase().from(kClasses).remove().eq(QStringLiteral("id"), classId).execute();
}

QCoro::Task<AddStudentOutcome> ClassRepository::addStudentByCode(QString classId, QString code) const
{
    QJsonObject body;
    body.insert(QStringLiteral("class_id"), classId);
    body.insert(QStringLiteral("code"), code);
    // The answer is read as an object, so a non-object body leaves both outcome fields at their
    // defaults or empty.
    const QJsonObject answer = (co_await invokeExpecting200(QStringLiteral("class-add-student"), body)).toObject();
    AddStudentOutcome outcome;
    // Any status other than "linked", including a missing one, counts as pending: "linked" gives
    // false, and any other value or no value gives true.
    outcome.pending = answer.value(QLatin1String("status")).toString() != QLatin1String("linked");
    outcome.displayName = answer.value(QLatin1String("display_name")).toString();
    co_return outcome;
}

QCoro::Task<void> ClassRepository::removeStudent(QString classId, QString studentId) const
{
    // Both filters are applied, so only this student's enrolment in this one class is deleted.
    co_await supabase()
        .from(kRoster)
        .remove()
        .eq(QStringLiteral("class_id"), classId)
        .eq(QStringLiteral("student_id"), studentId)
        .execute();
}

QCoro::Task<QString> ClassRepository::openClassChat(QString classId, QString className, QStringList studentIds) const
{
    QJsonObject params;
    // The keys must match the RPC's argument names. The member ids go as a JSON array of strings.
    params.insert(QStringLiteral("member_ids"), QJsonArray::fromStringList(studentIds));
    params.insert(QStringLiteral("group_name"), className);
    params.insert(QStringLiteral("p_class_id"), classId);
    const QJsonValue conversation = co_await supabase().rpc(QStringLiteral("create_group_conversation"), params);
    // The result is read as a string, so a non-string answer yields an empty conversation id.
    co_return conversation.toString();
}

const ClassRepository &classRepositoryProvider()
{
    // The function-local static is constructed once on first call, and C++ makes that
    // initialization thread-safe.
    static const ClassRepository repository;
    return repository;
}

} // namespace lumivra
