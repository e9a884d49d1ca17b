/*
 * Provides the beliefs list holder and one reasons holder per belief id, both kept in the provider
 * registry. Each holder loads through the repository and is invalidated when the current user id
 * changes, so it reloads for the new user.
 */
#include "features/student/beliefs/data/BeliefsProviders.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/student/beliefs/data/BeliefsRepository.h"

#include <QHash>

namespace lumivra {

namespace {

QCoro::Task<QList<Belief>> loadBeliefs(std::optional<QString> userId)
{
    if (!userId) {
        co_return QList<Belief>();
    }
    co_return co_await beliefsRepositoryProvider().listBeliefs(*userId);
}

// The reasons holders, one per belief id asked for.
class BeliefReasonsFamily final : public QObject {
public:
    BeliefReasonsHolder &holder(const QString &beliefId)
    {
        // On the first lookup of an id, operator[] inserts a null slot, which is filled in place
        // through this reference. Later lookups with the same id return the same holder.
        BeliefReasonsHolder *&slot = m_holders[beliefId];
        if (slot == nullptr) {
            // The holder is parented to the family, so the family owns it. The loader copies
            // beliefId by value, so every reload queries the same belief.
            slot = new BeliefReasonsHolder(
                [beliefId] { return beliefsRepositoryProvider().listReasons(beliefId); }, this);
            UserIdHolder &userId = currentUserIdProvider();
            BeliefReasonsHolder *created = slot;
            // The connection's context is the new holder, so it ends when that holder is
            // destroyed.
            QObject::connect(&userId, &Notifier::changed, created, [created] { created->invalidate(); });
        }
        return *slot;
    }

private:
    QHash<QString, BeliefReasonsHolder *> m_holders;
};

} // namespace

BeliefReasonsHolder &beliefReasonsProvider(const QString &beliefId)
{
    return ProviderRegistry::provide<BeliefReasonsFamily>("beliefReasons", [] { return new BeliefReasonsFamily; })
        .holder(beliefId);
}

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
