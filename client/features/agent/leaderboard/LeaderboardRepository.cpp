/*
 * Calls the backend function agent_leaderboard and converts each element of the returned array
 * into a LeaderboardEntry, keeping the backend's order.
 */
#include "features/agent/leaderboard/LeaderboardRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

QCoro::Task<QList<LeaderboardEntry>> LeaderboardRepository::fetchLeaderboard() const
{
    const QJsonValue result = co_await supabase().rpc(QStringLiteral("agent_leaderboard"));
    QList<LeaderboardEntry> entries;
    // A result that is not an array yields an empty list. A non-object element becomes an entry
    // with an empty id, the name "Agent" and zero counts.
    for (const QJsonValue &value : result.toArray()) {
        entries.append(LeaderboardEntry::fromJson(value.toObject()));
    }
    co_return entries;
}

} // namespace lumivra
