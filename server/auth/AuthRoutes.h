#pragma once

#include "app/ServerContext.h"

namespace lumivra {

// /auth/v1: signup, token, logout, user, recover and the reset-password page.
void registerAuthRoutes(ServerContext server);
} // namespace lumivra
