#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/agent/contract/AgentContractScreen.h"

namespace lumivra::features::agent::contract {

void registerScreens(ScreenRegistrar &r)
{
    // From sign-up the route carries the agent's answers; from settings nothing.
    r.screen("/agent/contract", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        std::optional<PendingAgentSignup> pending;
        if (match.extra.canConvert<PendingAgentSignup>()) {
            pending = match.extra.value<PendingAgentSignup>();
        }
        return new AgentContractScreen(pending, parent);
    });
}

} // namespace lumivra::features::agent::contract
