/*
 * Creates the REST API as a child of the server's owner object, turns on session checks, and
 * mounts its routes.
 */
#include "rest/RestRoutes.h"

#include "config/ServerConfig.h"
#include "rest/RestApi.h"

namespace lumivra::rest {

void registerRestRoutes(ServerContext server)
{
    auto *api = new RestApi(server.pool(), server.config().jwtSecret, server.owner());
    api->checkSessionsWith(&server.sessions());
    api->registerRoutes(server.router());
}

} // namespace lumivra::rest
