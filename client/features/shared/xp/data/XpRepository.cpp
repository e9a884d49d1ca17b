/*
 * Reads and writes the backend tables behind teacher and parent awards. award builds one row per
 * student and sends them all in one insert. The two loaders read a user's students through nested
 * selects and turn each embedded profile into a RewardStudent. xpRepositoryProvider returns the
 * single stateless repository.
 */
#include "features/shared/xp/data/XpRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>
#include <QSet>

namespace lumivra {

QCoro::Task<void> XpRepository::award(int amount, QString awardedBy, QString category, QStringList studentIds) const
{
    // Every row carries the same amount, giver and category; an empty studentIds list still
    // reaches the insert, with no rows.
    QJsonArray rows;
    for (const QString &studentId : studentIds) {
        QJsonObject row;
        row.insert(QStringLiteral("student_id"), studentId);
        row.insert(QStringLiteral("awarded_by"), awardedBy);
        row.insert(QStringLiteral("amount"), amount);
        row.insert(QStringLiteral("category"), category);
        rows.append(row);
    }
    co_await supabase().from(QStringLiteral("xp_events")).insert(rows).execute();
}

QCoro::Task<QList<RewardStudent>> XpRepository::classStudents(QString teacherId) const
{
    // Each class of this teacher embeds its teacher_class_students entries, and each entry embeds
    // one profile.
    const QJsonArray classes = co_await supabase()
                                   .from(QStringLiteral("classes"))
                                   .select(QStringLiteral("teacher_class_students(profiles(id, display_name))"))
                                   .eq(QStringLiteral("teacher_id"), teacherId)
                                   .execute();
    QList<RewardStudent> students;
    // A student in two classes appears once per class, so seen keeps only the first copy, in the
    // order the classes came back.
    QSet<QString> seen;
    for (const QJsonValue &klass : classes) {
        for (const QJsonValue &entry : klass.toObject().value(QLatin1String("teacher_class_students")).toArray()) {
            const QJsonValue profile = entry.toObject().value(QLatin1String("profiles"));
            // Entries whose embedded profile is null or missing are skipped.
            if (!profile.isObject()) {
                continue;
            }
            RewardStudent student = RewardStudent::fromJson(profile.toObject());
            if (!seen.contains(student.id)) {
                seen.insert(student.id);
                students.append(std::move(student));
            }
        }
    }
    co_return students;
}

QCoro::Task<QList<RewardStudent>> XpRepository::linkedChildren(QString parentId) const
{
    const QJsonArray rows = co_await supabase()
                                .from(QStringLiteral("parent_child_links"))
                                .select(QStringLiteral("profiles!parent_child_links_child_id_fkey(id, display_name)"))
                                .eq(QStringLiteral("parent_id"), parentId)
                                .execute();
    QList<RewardStudent> children;
    // No deduplication here: each link row gives one child, and the row is skipped when its
    // profile is not an object.
    for (const QJsonValue &row : rows) {
        const QJsonValue profile = row.toObject().value(QLatin1String("profiles"));
        if (profile.isObject()) {
            children.append(RewardStudent::fromJson(profile.toObject()));
        }
    }
    co_return children;
}

const XpRepository &xpRepositoryProvider()
{
    // A function-local static, built on the first call and shared for the rest of the run.
    static const XpRepository repository;
    return repository;
}

} // namespace lumivra
