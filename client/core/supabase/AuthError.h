#pragma once

#include "core/supabase/BackendError.h"

namespace lumivra {

// A failure of the authentication service (wrong credentials, weak password,
// expired session, no network ...). `code` is the service's error code when it sent one.
class AuthError final : public BackendError {
public:
    using BackendError::BackendError;
};

} // namespace lumivra
