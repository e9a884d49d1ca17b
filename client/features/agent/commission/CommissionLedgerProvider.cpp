/*
 * Supplies one ledger holder kept in ProviderRegistry under "commissionLedger", whose loader
 * fetches the current user's rows and which is invalidated each time the user id changes.
 */
#include "features/agent/commission/CommissionLedgerProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/agent/commission/CommissionRepository.h"

namespace lumivra {

namespace {

QCoro::Task<QList<CommissionRow>> loadLedger(std::optional<QString> userId)
{
    // With no signed-in user the loader yields an empty list and makes no backend call.
    if (!userId) {
        co_return QList<CommissionRow>();
    }
    QList<CommissionRow> rows = co_await CommissionRepository().fetchLedger(*userId);
    co_return rows;
}

} // namespace

CommissionLedgerHolder &commissionLedgerProvider()
{
    return ProviderRegistry::provide<CommissionLedgerHolder>("commissionLedger", [] {
        auto &userId = currentUserIdProvider();
        auto *holder = new CommissionLedgerHolder([&userId] { return loadLedger(userId.value()); });
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
