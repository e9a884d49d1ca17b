/*
 * Maps the route /agent/settings to AgentSettingsScreen through the screen registrar.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/agent/settings/AgentSettingsScreen.h"

namespace lumivra::features::agent::settings {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<AgentSettingsScreen>("/agent/settings");
}

} // namespace lumivra::features::agent::settings
