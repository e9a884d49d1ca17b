#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/Profile.h"

#include <QList>

#include <optional>

namespace lumivra {

// The landing page's role buttons, in their order.
const QList<PortalRole> &testRunRoles();
// Where a test run of `role` opens: the portal home with "?testRun=true".
QString testRunLocation(PortalRole role);
// The guest a portal preview shows: the test-run profile of `role` with the
// viewer's tier and XP when the viewer's profile is loaded (free and 0 otherwise).
Profile previewProfile(PortalRole role, const std::optional<Profile> &viewer);

} // namespace lumivra
