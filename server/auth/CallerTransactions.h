#pragma once

#include "auth/Caller.h"
#include "db/Transaction.h"

namespace lumivra::auth {

// A transaction as the caller: its role and claims, so row-level security decides.
inline db::TransactionSettings asCaller(const Caller &caller)
{
    db::TransactionSettings settings;
    settings.role = caller.role;
    settings.claimsJson = caller.claimsJson;
    return settings;
}

// A transaction as the service acting for the caller: row-level security
// bypassed, auth.uid() still the caller. The code must check what the caller may do.
inline db::TransactionSettings asServiceFor(const Caller &caller)
{
    return db::TransactionSettings::service(caller.claimsJson);
}

} // namespace lumivra::auth
