/*
 * Wraps the backend queries for beliefs and their reasons. addBelief writes the belief first and
 * uses the id returned by that insert as belief_id for its reason rows. Reads return rows ordered
 * newest first. Errors from the backend pass through to the awaiting caller.
 */
#include "features/student/beliefs/data/BeliefsRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

namespace {

// Shapes one belief_reasons row. Both addBelief and addReason insert rows built here.
QJsonObject reasonRow(const QString &beliefId, const QString &type, const QString &body)
{
    QJsonObject row;
    row.insert(QStringLiteral("belief_id"), beliefId);
    row.insert(QStringLiteral("type"), type);
    row.insert(QStringLiteral("body"), body);
    return row;
}

} // namespace

QCoro::Task<QList<Belief>> BeliefsRepository::listBeliefs(QString studentId) const
{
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

QCoro::Task<QList<BeliefReason>> BeliefsRepository::listReasons(QString beliefId) const
{
    const QJsonArray rows = co_await supabase()
                                .from(QStringLiteral("belief_reasons"))
                                .select()
                                .eq(QStringLiteral("belief_id"), beliefId)
                                .order(QStringLiteral("created_at"), false)
                                .execute();
    QList<BeliefReason> reasons;
    reasons.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        reasons.append(BeliefReason::fromJson(row.toObject()));
    }
    co_return reasons;
}

QCoro::Task<QString> BeliefsRepository::addBelief(QString affirmation, QString expectation, QString pastExperience,
                                                  QString studentId, QString title) const
{
    QJsonObject belief;
    belief.insert(QStringLiteral("student_id"), studentId);
    belief.insert(QStringLiteral("title"), title);
    // single() returns the one inserted row as an object, and the id selected from it is needed
    // for the reason rows that follow.
    const QJsonObject created =
        co_await supabase().from(QStringLiteral("beliefs")).insert(belief).select(QStringLiteral("id")).single();
    const QString beliefId = created.value(QStringLiteral("id")).toString();

    // This array sets the insert order: past experience, affirmation, expectation, regardless of
    // the parameter order.
    const std::pair<ReasonType, QString> texts[] = {{ReasonType::PastExperience, pastExperience},
                                                    {ReasonType::Affirmation, affirmation},
                                                    {ReasonType::Expectation, expectation}};
    QJsonArray rows;
    for (const auto &[type, text] : texts) {
        // Blank texts are skipped. For example, past "  ", affirmation " sure " and expectation ""
        // produce a single row with type "affirmation" and body "sure".
        const QString body = text.trimmed();
        if (!body.isEmpty()) {
            rows.append(reasonRow(beliefId, reasonTypeKey(type), body));
        }
    }
    // When every text is blank, no second request is sent, and the new id is still returned.
    if (!rows.isEmpty()) {
        co_await supabase().from(QStringLiteral("belief_reasons")).insert(rows).execute();
    }
    co_return beliefId;
}

QCoro::Task<void> BeliefsRepository::addReason(QString beliefId, QString body, QString type) const
{
    // Unlike addBelief, this stores body and type exactly as passed, with no trimming and no blank
    // check. The type is the stored key string.
    const QJsonObject row = reasonRow(beliefId, type, body);
    co_await supabase().from(QStringLiteral("belief_reasons")).insert(row).execute();
}

QCoro::Task<void> BeliefsRepository::deleteReason(QString reasonId) const
{
    co_await supabase().from(QStringLiteral("belief_reasons")).remove().eq(QStringLiteral("id"), reasonId).execute();
}

QCoro::Task<void> BeliefsRepository::deleteBelief(QString beliefId) const
{
    co_await supabase().from(QStringLiteral("beliefs")).remove().eq(QStringLiteral("id"), beliefId).execute();
}

const BeliefsRepository &beliefsRepositoryProvider()
{
    // A function-local static, so it is built on the first call and shared by every caller.
    static const BeliefsRepository repository;
    return repository;
}

} // namespace lumivra
