#pragma once

namespace lumivra {
class ServerApp;
}

namespace lumivra::rest {

// Mounts /rest/v1 on the app's router; the API object lives as long as the app.
void registerRestRoutes(ServerApp &app);

} // namespace lumivra::rest
