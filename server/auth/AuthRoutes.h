#pragma once

namespace lumivra {
class ServerApp;

// /auth/v1: signup, token, logout, user, recover and the reset-password page.
void registerAuthRoutes(ServerApp &app);
} // namespace lumivra
