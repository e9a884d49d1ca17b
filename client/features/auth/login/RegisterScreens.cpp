/*
 * Maps the "/login" path to LoginScreen in the shared screen registrar.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/auth/login/LoginScreen.h"

namespace lumivra::features::auth::login {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<LoginScreen>("/login");
}

} // namespace lumivra::features::auth::login
