/*
 * Registers the agent home at "/agent", building an AgentHomeScreen for the given profile; the
 * route match is ignored.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/agent/home/AgentHomeScreen.h"

namespace lumivra::features::agent::home {

void registerScreens(ScreenRegistrar &r)
{
    r.home("/agent", [](const Profile &profile, const RouteMatch &, QWidget *parent) -> QWidget * {
        return new AgentHomeScreen(profile, parent);
    });
}

} // namespace lumivra::features::agent::home
