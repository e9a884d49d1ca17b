/*
 * Maps the two shared account screens to their route paths on the given registrar.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/account/ChangePasswordScreen.h"
#include "features/shared/account/DeleteAccountScreen.h"

namespace lumivra::features::shared::account {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<ChangePasswordScreen>("/change-password");
    r.screen<DeleteAccountScreen>("/delete-account");
}

} // namespace lumivra::features::shared::account
