#include "rest/RestRoutes.h"

#include "app/ServerApp.h"
#include "rest/RestApi.h"

namespace lumivra::rest {

void registerRestRoutes(ServerApp &app)
{
    auto *api = new RestApi(app.pool(), app.config().jwtSecret, &app);
    api->checkSessionsWith(&app.sessions());
    api->registerRoutes(app.router());
}

} // namespace lumivra::rest
