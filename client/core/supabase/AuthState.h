#pragma once

#include "core/supabase/AuthSession.h"

#include <optional>

namespace lumivra {

enum class AuthChangeEvent {
    InitialSession, // the session found at start (or none); always the first event
    SignedIn,
    SignedOut,
    TokenRefreshed,
    UserUpdated,
    PasswordRecovery,
};

// One authentication event with the session it leaves behind (none when signed out).
struct AuthState {
    AuthChangeEvent event = AuthChangeEvent::InitialSession;
    std::optional<AuthSession> session;
};

} // namespace lumivra
