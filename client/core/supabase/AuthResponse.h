#pragma once

#include "core/supabase/AuthSession.h"

#include <optional>

namespace lumivra {

// The answer to a sign-up or sign-in: the new session when there is one, and the user.
struct AuthResponse {
    std::optional<AuthSession> session;
    std::optional<AuthUser> user;
};

} // namespace lumivra
