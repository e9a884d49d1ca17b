/*
 * Registers the teacher home route and the teacher settings route with the screen registrar.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "core/widgets/portal/MessagingEntryOverride.h"
#include "features/teacher/home/TeacherHomeScreen.h"
#include "features/teacher/home/TeacherSettingsScreen.h"

namespace lumivra::features::teacher::home {

void registerScreens(ScreenRegistrar &r)
{
    // The home route uses a custom factory so the screen can receive the messaging override taken
    // from the route match, while settings needs only default construction.
    r.home("/teacher", [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new TeacherHomeScreen(profile, messagingEntryOverride(match), parent);
    });
    r.screen<TeacherSettingsScreen>("/teacher/settings");
}

} // namespace lumivra::features::teacher::home
