/*
 * Supplies the one shared leaderboard holder under the registry key "leaderboard". The holder
 * loads its data through LeaderboardRepository and is invalidated whenever the current user id
 * changes.
 */
#include "features/agent/leaderboard/LeaderboardProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/agent/leaderboard/LeaderboardRepository.h"

namespace lumivra {

namespace {

QCoro::Task<QList<LeaderboardEntry>> loadLeaderboard()
{
    QList<LeaderboardEntry> entries = co_await LeaderboardRepository().fetchLeaderboard();
    co_return entries;
}

} // namespace

LeaderboardHolder &leaderboardProvider()
{
    // The lambda creates the holder with loadLeaderboard as its loader. When the lambda runs is up
    // to ProviderRegistry::provide.
    return ProviderRegistry::provide<LeaderboardHolder>("leaderboard", [] {
        auto *holder = new LeaderboardHolder(&loadLeaderboard);
        // The holder is the connection context, so the connection ends when the holder is
        // destroyed. After a sign-in or sign-out, the cached ranks are dropped, so no stale "own"
        // row survives for a different user.
        QObject::connect(&currentUserIdProvider(), &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
