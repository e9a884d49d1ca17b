/*
 * Maps the "/reset-required" path to ForcedPasswordResetScreen. This is the path the router's
 * rules must use to hold users who need a new password.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/auth/reset_required/ForcedPasswordResetScreen.h"

namespace lumivra::features::auth::reset_required {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<ForcedPasswordResetScreen>("/reset-required");
}

} // namespace lumivra::features::auth::reset_required
