/*
 * Creates the shared beliefs holder once under the registry key "beliefs". Its loader reads the
 * current user id and returns an empty list when there is none; otherwise it asks the repository.
 * A change of user id invalidates the holder, which loads again.
 */
#include "features/student/beliefs/BeliefsProviders.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/student/beliefs/BeliefsRepository.h"

namespace lumivra {

namespace {

QCoro::Task<QList<Belief>> loadBeliefs(std::optional<QString> userId)
{
    if (!userId) {
        co_return QList<Belief>();
    }
    co_return co_await beliefsRepositoryProvider().listBeliefs(*userId);
}

} // namespace

BeliefsHolder &beliefsProvider()
{
    return ProviderRegistry::provide<BeliefsHolder>("beliefs", [] {
        UserIdHolder &userId = currentUserIdProvider();
        auto *holder = new BeliefsHolder([&userId] { return loadBeliefs(userId.value()); });
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
