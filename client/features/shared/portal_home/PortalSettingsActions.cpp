/*
 * Returns the current profile's subscription tier, or Free while the provider has no data or holds
 * no profile.
 */
#include "features/shared/portal_home/PortalSettingsActions.h"

#include "core/auth/AuthProviders.h"

namespace lumivra::portal_settings {

SubscriptionTier currentTierOrFree()
{
    const auto &state = currentProfileProvider().value();
    if (state.hasData() && state.data()) {
        return state.data()->tier;
    }
    return SubscriptionTier::Free;
}

} // namespace lumivra::portal_settings
