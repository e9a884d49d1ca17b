#include "functions/account/TierRefresh.h"

#include "db/Transaction.h"

namespace lumivra::functions::account {

QCoro::Task<void> refreshTiers(db::PgPool &pool)
{
    db::TransactionSettings settings = db::TransactionSettings::service();
    settings.statementTimeoutMs = 5 * 60 * 1000;
    co_await db::Transaction::run(pool, std::move(settings), "select private.refresh_tiers()");
}

} // namespace lumivra::functions::account
