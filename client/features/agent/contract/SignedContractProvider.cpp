/*
 * Registers under one key a holder for whether the current user has signed the agent agreement,
 * loaded through ContractRepository and invalidated whenever the current user id changes.
 */
#include "features/agent/contract/SignedContractProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/agent/contract/ContractRepository.h"

namespace lumivra {

namespace {

QCoro::Task<bool> loadSigned(std::optional<QString> userId)
{
    // Nobody signed in counts as not signed, and no query is made.
    if (!userId) {
        co_return false;
    }
    const bool signedAlready = co_await ContractRepository().hasSignedAgentContract(*userId);
    co_return signedAlready;
}

} // namespace

SignedContractHolder &hasSignedAgentContractProvider()
{
    return ProviderRegistry::provide<SignedContractHolder>("hasSignedAgentContract", [] {
        auto &userId = currentUserIdProvider();
        auto *holder = new SignedContractHolder([&userId] { return loadSigned(userId.value()); });
        // The next read reloads for the new user.
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
