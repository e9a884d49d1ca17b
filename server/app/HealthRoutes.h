#pragma once

namespace lumivra {
class ServerApp;

// GET /health: 200 {"status":"ok","database":"ok"} while the database answers.
void registerHealthRoutes(ServerApp &app);
} // namespace lumivra
