/*
 * Checks the sign-in fields and pairs each result with its localized message: emailError checks
 * the e-mail, and requiredError checks the password.
 */
#include "features/auth/login/LoginForm.h"

#include "core/auth/AccountFieldRules.h"

namespace lumivra {

LoginFieldErrors validateLogin(const QString &email, const QString &password, const LoginContent &texts)
{
    return LoginFieldErrors{emailError(email, texts.emailError), requiredError(password, texts.passwordError)};
}

} // namespace lumivra
