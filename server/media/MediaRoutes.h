#pragma once

#include "app/ServerContext.h"

namespace lumivra {

// GET /media/<path>: files of the media folder (LUMIVRA_MEDIA_DIR) with byte
// ranges, so a video player can seek. Paths are confined to the folder.
void registerMediaRoutes(ServerContext server);
} // namespace lumivra
