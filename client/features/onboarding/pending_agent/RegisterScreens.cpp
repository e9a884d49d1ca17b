/*
 * Registers "/agent/contract" with a factory that passes the route's extra value to the screen as
 * a PendingAgentSignup when it can be converted to one.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/onboarding/pending_agent/PendingAgentContractScreen.h"

namespace lumivra::features::onboarding::pending_agent {

void registerScreens(ScreenRegistrar &r)
{
    r.screen("/agent/contract", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        std::optional<PendingAgentSignup> pending;
        // An empty or differently typed extra leaves pending empty. The screen then shows its
        // no-details message instead of failing.
        if (match.extra.canConvert<PendingAgentSignup>()) {
            pending = match.extra.value<PendingAgentSignup>();
        }
        return new PendingAgentContractScreen(pending, parent);
    });
}

} // namespace lumivra::features::onboarding::pending_agent
