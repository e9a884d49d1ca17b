/*
 * Lists the landing page's roles, builds each role's test-run address, and builds the guest
 * profile a portal preview shows.
 */
#include "features/onboarding/test_run/GuestProfiles.h"

namespace lumivra {

const QList<PortalRole> &testRunRoles()
{
    static const QList<PortalRole> roles{PortalRole::Teacher, PortalRole::Student, PortalRole::Parent,
                                         PortalRole::Agent, PortalRole::School};
    return roles;
}

QString testRunLocation(PortalRole role) { return routeBase(role) + QStringLiteral("?testRun=true"); }

Profile previewProfile(PortalRole role, const std::optional<Profile> &viewer)
{
    if (!viewer) {
        return Profile::testRun(role);
    }
    // Only the viewer's tier and XP total carry over; the rest comes from the role's test-run
    // profile.
    return Profile::testRun(role, viewer->tier, viewer->xpTotal);
}

} // namespace lumivra
