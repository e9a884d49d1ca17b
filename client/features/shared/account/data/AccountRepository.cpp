/*
 * Checks for a signed-in session and deletes the account through a backend function.
 */
#include "features/shared/account/data/AccountRepository.h"

#include "core/auth/AccountFailure.h"
#include "core/supabase/Supabase.h"

namespace lumivra {

bool AccountRepository::isSignedIn() const { return supabase().auth().currentSession().has_value(); }

QCoro::Task<void> AccountRepository::deleteAccount() const
{
    const FunctionResponse response = co_await supabase().functions().invoke(QStringLiteral("delete-account"));
    if (const std::optional<QString> refusal = deleteAccountRefusal(response, QString())) {
        throw DeleteAccountRefused(*refusal);
    }
    // Reached only when no refusal was thrown, so a refused deletion leaves the user signed in.
    co_await supabase().auth().signOut();
}

} // namespace lumivra
