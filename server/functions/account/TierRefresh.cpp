/*
 * Runs private.refresh_tiers once on a pooled connection; any database error propagates out of the
 * task.
 */
#include "functions/account/TierRefresh.h"

#include "db/PgPool.h"

namespace lumivra::functions::account {

QCoro::Task<void> refreshTiers(db::PgPool &pool)
{
    auto lease = co_await pool.acquire();
    co_await lease->exec("select private.refresh_tiers()");
}

} // namespace lumivra::functions::account
