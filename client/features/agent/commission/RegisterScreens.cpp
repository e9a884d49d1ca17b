/*
 * Binds the "/agent/commission" route to CommissionLedgerScreen through the registrar's typed
 * screen form.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/agent/commission/CommissionLedgerScreen.h"

namespace lumivra::features::agent::commission {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<CommissionLedgerScreen>("/agent/commission");
}

} // namespace lumivra::features::agent::commission
