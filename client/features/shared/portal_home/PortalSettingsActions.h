#pragma once

#include "core/auth/SubscriptionTier.h"

namespace lumivra::portal_settings {

// The tier the settings screens' "Replay tutorial" uses: the current
// profile's, free while none is loaded.
SubscriptionTier currentTierOrFree();

} // namespace lumivra::portal_settings
