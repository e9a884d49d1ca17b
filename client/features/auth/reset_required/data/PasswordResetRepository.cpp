/*
 * Sets the new password through the auth repository first. If a user is then signed in, it clears
 * that user's profile flag. A throw from the first step skips the second.
 */
#include "features/auth/reset_required/data/PasswordResetRepository.h"

#include "core/auth/AuthProviders.h"
#include "core/auth/ProfileRepository.h"
#include "core/supabase/Supabase.h"

namespace lumivra {

QCoro::Task<void> PasswordResetRepository::completeReset(QString password) const
{
    co_await authRepositoryProvider().updatePassword(password);
    if (const auto user = supabase().auth().currentUser()) {
        // This runs only after the password update has finished without throwing. With no current
        // user, the flag is left as it was and no error is raised.
        co_await ProfileRepository().clearMustResetPassword(user->id);
    }
}

} // namespace lumivra
