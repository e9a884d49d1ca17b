/*
 * Ties the "/upgrade-plan" route to UpgradePlanScreen in the screen registrar.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/subscription/UpgradePlanScreen.h"

namespace lumivra::features::shared::subscription {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<UpgradePlanScreen>("/upgrade-plan");
}

} // namespace lumivra::features::shared::subscription
