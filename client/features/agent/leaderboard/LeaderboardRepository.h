#pragma once

#include "features/agent/leaderboard/LeaderboardEntry.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The agents' leaderboard in the backend.
class LeaderboardRepository final {
public:
    // The ranked agents in the order the backend returns them.
    [[nodiscard]] QCoro::Task<QList<LeaderboardEntry>> fetchLeaderboard() const;
};

} // namespace lumivra
