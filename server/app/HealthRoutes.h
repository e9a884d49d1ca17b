#pragma once

#include "app/ServerContext.h"

namespace lumivra {

// GET /health: 200 {"status":"ok","database":"ok"} while the database answers.
void registerHealthRoutes(ServerContext server);
} // namespace lumivra
