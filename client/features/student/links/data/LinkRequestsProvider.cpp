/*
 * Registers the shared holder for the student's waiting link requests. Its loader fetches the
 * current user's requests, and it is invalidated whenever the signed-in user changes.
 */
#include "features/student/links/data/LinkRequestsProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/student/links/data/LinkRequestsRepository.h"

namespace lumivra {

namespace {

QCoro::Task<QList<LinkRequest>> loadRequests(std::optional<QString> userId)
{
    // With no user signed in, the list is empty and nothing is fetched.
    if (!userId) {
        co_return QList<LinkRequest>();
    }
    co_return co_await linkRequestsRepositoryProvider().fetchWaiting();
}

} // namespace

LinkRequestsHolder &linkRequestsProvider()
{
    return ProviderRegistry::provide<LinkRequestsHolder>("linkRequests", [] {
        UserIdHolder &userId = currentUserIdProvider();
        auto *holder = new LinkRequestsHolder([&userId] { return loadRequests(userId.value()); });
        // The holder is the connection's context object, so the connection ends when the holder is
        // destroyed.
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace lumivra
