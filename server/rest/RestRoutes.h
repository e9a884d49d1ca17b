#pragma once

#include "app/ServerContext.h"

namespace lumivra::rest {

// Mounts /rest/v1 on the app's router; the API object lives as long as the app.
void registerRestRoutes(ServerContext server);

} // namespace lumivra::rest
