/*
 * Makes the landing page the screen of the root route "/".
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/onboarding/test_run/TestRunScreen.h"

namespace lumivra::features::onboarding::test_run {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<TestRunScreen>("/");
}

} // namespace lumivra::features::onboarding::test_run
