/*
 * Registers the coaching screen with the router under the /coaching path.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/coaching/CoachingScreen.h"

namespace lumivra::features::shared::coaching {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<CoachingScreen>("/coaching");
}

} // namespace lumivra::features::shared::coaching
