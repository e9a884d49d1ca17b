#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the portal preview; both hold the placeholder "{role}".
struct PortalPreviewContent {
    QString banner;
    QString fallback;
};

const LocalizedMap<PortalPreviewContent> &portalPreviewContent();

} // namespace lumivra
