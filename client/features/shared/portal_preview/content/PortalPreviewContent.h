#pragma once

#include <QString>

#include <map>

namespace lumivra {

// Texts of the portal preview; both hold the placeholder "{role}".
struct PortalPreviewContent {
    QString banner;
    QString fallback;
};

const std::map<QString, PortalPreviewContent> &portalPreviewContent();

} // namespace lumivra
