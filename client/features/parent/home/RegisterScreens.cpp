/*
 * Registers the parent home at "/parent", built with any messaging override taken from the route
 * match, and the parent settings screen at "/parent/settings".
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "core/widgets/portal/MessagingEntryOverride.h"
#include "features/parent/home/ParentHomeScreen.h"
#include "features/parent/home/ParentSettingsScreen.h"

namespace lumivra::features::parent::home {

void registerScreens(ScreenRegistrar &r)
{
    r.home("/parent", [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new ParentHomeScreen(profile, messagingEntryOverride(match), parent);
    });
    r.screen<ParentSettingsScreen>("/parent/settings");
}

} // namespace lumivra::features::parent::home
