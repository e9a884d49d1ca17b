#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/student/home/StudentHomeScreen.h"
#include "features/student/home/StudentSettingsScreen.h"

namespace lumivra::features::student::home {

// Maps /student to the tutorial-wrapped home built from the route's profile, and /student/settings
// to the settings screen.
void registerScreens(ScreenRegistrar &r)
{
    r.home("/student", [](const Profile &profile, const RouteMatch &, QWidget *parent) -> QWidget * {
        return buildStudentHome(profile, parent);
    });
    r.screen<StudentSettingsScreen>("/student/settings");
}

} // namespace lumivra::features::student::home
