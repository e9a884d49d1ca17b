#pragma once

#include "core/i18n/Localized.h"

namespace lumivra {

// The portal home's text when the profile cannot be read.
struct PortalRouteContent {
    QString couldNotLoadProfile; // "Could not load your profile: " + the error
};

const LocalizedMap<PortalRouteContent> &portalRouteContent();

} // namespace lumivra
