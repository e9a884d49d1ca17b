#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/SubscriptionTier.h"

#include <QString>

#include <optional>

namespace lumivra {

// The previewed page of a role and tab: the route whose screen it shows
// (portal homes are the role's route base), or nothing for roles without a preview.
std::optional<QString> previewPagePath(PortalRole role, int tab);
// How many tabs the preview's bottom bar has (0: no bar).
int previewTabCount(PortalRole role);
// Student tabs other than Home need the platinum plan; teacher and parent tabs never ask.
bool previewTabNeedsPlatinum(PortalRole role, int tab);
bool previewTabAllowed(PortalRole role, int tab, SubscriptionTier viewerTier);
// The role of "/preview/:role": a stored role name, student when missing or unknown.
PortalRole previewRoleFromParam(const QString &param);

} // namespace lumivra
