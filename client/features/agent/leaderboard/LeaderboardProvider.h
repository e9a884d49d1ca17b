#pragma once

#include "core/state/AsyncHolder.h"
#include "features/agent/leaderboard/LeaderboardEntry.h"

#include <QList>

namespace lumivra {

using LeaderboardHolder = AsyncHolder<QList<LeaderboardEntry>>;

// The agents' leaderboard; cached until invalidated, reloaded when the user changes.
LeaderboardHolder &leaderboardProvider();

} // namespace lumivra
