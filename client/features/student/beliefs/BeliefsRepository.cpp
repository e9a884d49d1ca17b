/*
 * Loads a student's beliefs from the backend "beliefs" table and turns each row into a Belief.
 */
#include "features/student/beliefs/BeliefsRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

QCoro::Task<QList<Belief>> BeliefsRepository::listBeliefs(QString studentId) const
{
    // Passing false orders created_at descending, which gives newest first. The embedded
    // belief_reasons(id) supplies the array whose length becomes reasonCount.
    const QJsonArray rows = co_await supabase()
                                .from(QStringLiteral("beliefs"))
                                .select(QStringLiteral("id, title, created_at, belief_reasons(id)"))
                                .eq(QStringLiteral("student_id"), studentId)
                                .order(QStringLiteral("created_at"), false)
                                .execute();
    QList<Belief> beliefs;
    beliefs.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        beliefs.append(Belief::fromJson(row.toObject()));
    }
    co_return beliefs;
}

const BeliefsRepository &beliefsRepositoryProvider()
{
    static const BeliefsRepository repository;
    return repository;
}

} // namespace lumivra
