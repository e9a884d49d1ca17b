/*
 * Registers "/admin" as a home route that builds the admin dashboard for the signed-in profile,
 * ignoring the route match.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/admin/dashboard/AdminDashboardScreen.h"

namespace lumivra::features::admin::dashboard {

void registerScreens(ScreenRegistrar &r)
{
    r.home("/admin", [](const Profile &profile, const RouteMatch &, QWidget *parent) -> QWidget * {
        return new AdminDashboardScreen(profile, parent);
    });
}

} // namespace lumivra::features::admin::dashboard
