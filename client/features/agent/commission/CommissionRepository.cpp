/*
 * Reads an agent's commission_ledger rows, with the subscriber's display name embedded through the
 * subscriber_id relation and ordered by period_month descending, and converts each into a
 * CommissionRow.
 */
#include "features/agent/commission/CommissionRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

QCoro::Task<QList<CommissionRow>> CommissionRepository::fetchLedger(QString agentId) const
{
    PostgrestQuery query = supabase().from(QStringLiteral("commission_ledger"));
    query
        .select(QStringLiteral("id, period_month, gross_amount, commission_amount, is_sub_agent_bonus, paid_at, "
                               "subscriber:subscriber_id(display_name)"))
        .eq(QStringLiteral("agent_id"), agentId)
        .order(QStringLiteral("period_month"), false);
    const QJsonArray json = co_await query.execute();
    QList<CommissionRow> rows;
    rows.reserve(json.size());
    for (const QJsonValue &value : json) {
        // fromJson throws on a row without an id, which ends the whole fetch with that exception.
        rows.append(CommissionRow::fromJson(value.toObject()));
    }
    co_return rows;
}

} // namespace lumivra
