/*
 * Binds "/agent/account" to a factory that ignores the route match and creates an
 * AgentBankDetailsScreen under the given parent.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/agent/account/AgentBankDetailsScreen.h"

namespace lumivra::features::agent::account {

void registerScreens(ScreenRegistrar &r)
{
    r.screen("/agent/account", [](const RouteMatch &, QWidget *parent) -> QWidget * {
        return new AgentBankDetailsScreen(parent);
    });
}

} // namespace lumivra::features::agent::account
