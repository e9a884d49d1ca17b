/*
 * Registers the school settings screen at the /school/settings path.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/school/settings/SchoolSettingsScreen.h"

namespace lumivra::features::school::settings {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<SchoolSettingsScreen>("/school/settings");
}

} // namespace lumivra::features::school::settings
