#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/SubscriptionTier.h"

#include <QStringList>

#include <map>

namespace lumivra {

// The feature lines each tier's card lists for `role`, in `languageCode`
// (English when the language has no record). Parents, schools and admins have
// none; a tier without an entry lists nothing.
std::map<SubscriptionTier, QStringList> tierFeaturesForRole(PortalRole role, const QString &languageCode);

} // namespace lumivra
