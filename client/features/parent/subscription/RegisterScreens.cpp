/*
 * Maps the three parent plan routes to their screens; the card routes pushed by the plan choice
 * screen must match the two plan paths here.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/parent/subscription/FamilyPlanScreen.h"
#include "features/parent/subscription/IndividualChildPlanScreen.h"
#include "features/parent/subscription/ParentPlanScreen.h"

namespace lumivra::features::parent::subscription {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<ParentPlanScreen>("/parent/plan");
    r.screen<IndividualChildPlanScreen>("/parent/individual-plan");
    r.screen<FamilyPlanScreen>("/parent/family-plan");
}

} // namespace lumivra::features::parent::subscription
