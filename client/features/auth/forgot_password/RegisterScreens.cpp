/*
 * Maps the "/forgot-password" path to ForgotPasswordScreen in the shared screen registrar, so
 * pushing that path builds the screen.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/auth/forgot_password/ForgotPasswordScreen.h"

namespace lumivra::features::auth::forgot_password {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<ForgotPasswordScreen>("/forgot-password");
}

} // namespace lumivra::features::auth::forgot_password
