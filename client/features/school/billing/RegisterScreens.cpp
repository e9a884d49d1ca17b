/*
 * Registers the school billing screen, so the router builds a SchoolBillingScreen for
 * "/school/billing".
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/school/billing/SchoolBillingScreen.h"

namespace lumivra::features::school::billing {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<SchoolBillingScreen>("/school/billing");
}

} // namespace lumivra::features::school::billing
