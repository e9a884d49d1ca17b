/*
 * Registers the school portal's home at "/school". It builds SchoolHomeScreen from the profile and
 * from the messaging override taken from the route match.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "core/widgets/portal/MessagingEntryOverride.h"
#include "features/school/home/SchoolHomeScreen.h"

namespace lumivra::features::school::home {

void registerScreens(ScreenRegistrar &r)
{
    r.home("/school", [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new SchoolHomeScreen(profile, messagingEntryOverride(match), parent);
    });
}

} // namespace lumivra::features::school::home
