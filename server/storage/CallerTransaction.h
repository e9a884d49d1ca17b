#pragma once

#include "auth/Caller.h"
#include "db/PgConnection.h"

#include <qcoro/qcorotask.h>

namespace lumivra::storage {

// Opens a transaction that runs as the caller's database role with the
// caller's claims visible to policies (auth.uid(), auth.jwt()).
QCoro::Task<void> beginAsCaller(db::PgConnection &connection, const auth::Caller &caller);

// Opens a transaction as service_role (row-level security bypassed), for
// reads the server has already authorised by other means (a signed link).
QCoro::Task<void> beginAsService(db::PgConnection &connection);

} // namespace lumivra::storage
