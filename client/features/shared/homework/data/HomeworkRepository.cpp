/*
 * Reads and deletes rows of the backend's "homework" table through the shared Supabase query
 * builder. Both list queries go through one helper that filters a single column by equality, sorts
 * the rows and parses each one with Homework::fromJson.
 */
#include "features/shared/homework/data/HomeworkRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

namespace {

// The embedded classes(name) fills className, and these columns must match the keys fromJson
// reads.
const QString kColumns = QStringLiteral("id, class_id, title, description, due_date, attachment_url, classes(name)");

QCoro::Task<QList<Homework>> listWhere(QString column, QString value)
{
    // Passing false to order sorts created_at descending, which gives the newest-first order.
    const QJsonArray rows = co_await supabase()
                                .from(QStringLiteral("homework"))
                                .select(kColumns)
                                .eq(column, value)
                                .order(QStringLiteral("created_at"), false)
                                .execute();
    QList<Homework> list;
    list.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        // A row that is not an object becomes an empty object, so it yields a default Homework.
        list.append(Homework::fromJson(row.toObject()));
    }
    co_return list;
}

} // namespace

QCoro::Task<QList<Homework>> HomeworkRepository::classHomework(QString classId) const
{
    co_return co_await listWhere(QStringLiteral("class_id"), classId);
}

QCoro::Task<QList<Homework>> HomeworkRepository::teacherHomework(QString teacherId) const
{
    co_return co_await listWhere(QStringLiteral("teacher_id"), teacherId);
}

QCoro::Task<void> HomeworkRepository::deleteHomework(QString homeworkId) const
{
    co_await supabase().from(QStringLiteral("homework")).remove().eq(QStringLiteral("id"), homeworkId).execute();
}

const HomeworkRepository &homeworkRepositoryProvider()
{
    // A function-local static is built on first use and shared after that.
    static const HomeworkRepository repository;
    return repository;
}

} // namespace lumivra
