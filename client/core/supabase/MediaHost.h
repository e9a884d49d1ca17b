#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace lumivra {

// The media host's base address, always ending in "/". Set at start-up from
// LUMIVRA_MEDIA_BASE_URL (the environment first, then ".env"), else the
// backend's address + "/media/".
QUrl mediaBaseUrl();
void setMediaBaseUrl(const QUrl &base);
// Chooses the base address as start-up does.
void configureMediaHost(const std::optional<QString> &fromEnvFile, const QUrl &backendUrl);

// `relativePath` ("beliefs.mp4", "phonics/blends_1.mp4") under the base address.
QUrl mediaUrl(const QString &relativePath);

} // namespace lumivra
