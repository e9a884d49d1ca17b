/*
 * Registers two lazily created async holders in ProviderRegistry, one for linked children and one
 * for pending link requests. Each loader reads the current user id at load time and returns an
 * empty list, without a backend call, when none is set. Each holder invalidates itself whenever
 * the user id changes.
 */
#include "features/parent/children/ParentChildrenProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/parent/children/ParentChildrenRepository.h"

namespace lumivra {

namespace {

QCoro::Task<QList<ParentChild>> loadChildren(std::optional<QString> userId)
{
    if (!userId) {
        co_return QList<ParentChild>();
    }
    co_return co_await parentChildrenRepositoryProvider().fetchChildren(*userId);
}

QCoro::Task<QList<PendingChild>> loadPending(std::optional<QString> userId)
{
    if (!userId) {
        co_return QList<PendingChild>();
    }
    // The pending fetch takes no id. The user id only decides whether to fetch at all.
    co_return co_await parentChildrenRepositoryProvider().fetchPendingChildren();
}

} // namespace

ParentChildrenHolder &parentChildrenProvider()
{
    return ProviderRegistry::provide<ParentChildrenHolder>("parentChildren", [] {
        UserIdHolder &userId = currentUserIdProvider();
        // userId.value() is read on every load rather than once, so a reload after sign-in uses
        // the new id.
        auto *holder = new ParentChildrenHolder([&userId] { return loadChildren(userId.value()); });
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

PendingChildrenHolder &pendingChildrenProvider()
{
    return ProviderRegistry::provide<PendingChildrenHolder>("pendingChildren", [] {
        UserIdHolder &userId = currentUserIdProvider();
        auto *holder = new PendingChildrenHolder([&userId] { return loadPending(userId.value()); });
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
