#pragma once

#include "features/auth/login/content/LoginContent.h"

#include <optional>

namespace lumivra {

struct LoginFieldErrors {
    std::optional<QString> email;
    std::optional<QString> password;
    [[nodiscard]] bool ok() const { return !email && !password; }
};

// The e-mail must hold an "@"; the password must not be empty.
LoginFieldErrors validateLogin(const QString &email, const QString &password, const LoginContent &texts);

} // namespace lumivra
