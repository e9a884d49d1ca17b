/*
 * Maps the route /agent/leaderboard to AgentLeaderboardScreen through the screen registrar.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/agent/leaderboard/AgentLeaderboardScreen.h"

namespace lumivra::features::agent::leaderboard {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<AgentLeaderboardScreen>("/agent/leaderboard");
}

} // namespace lumivra::features::agent::leaderboard
