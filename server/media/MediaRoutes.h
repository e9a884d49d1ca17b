#pragma once

namespace lumivra {
class ServerApp;

// GET /media/<path>: files of the media folder (LUMIVRA_MEDIA_DIR) with byte
// ranges, so a video player can seek. Paths are confined to the folder.
void registerMediaRoutes(ServerApp &app);
} // namespace lumivra
