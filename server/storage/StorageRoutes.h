#pragma once

#include "app/ServerContext.h"

namespace lumivra {

// Routes /storage/v1/ to the storage API. Files no committed row names are
// removed at start and every hour (once per process).
void registerStorageRoutes(ServerContext server);
} // namespace lumivra
