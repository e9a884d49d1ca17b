#pragma once

#include <qcoro/qcorotask.h>

namespace lumivra::db {
class PgPool;
}

namespace lumivra::functions::account {

// Entitlements also end with time (a 12-month coaching course, a lapsed
// plan): an hourly background job brings the tiers of such accounts down again.
QCoro::Task<void> refreshTiers(db::PgPool &pool);

} // namespace lumivra::functions::account
