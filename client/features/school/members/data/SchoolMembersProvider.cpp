/*
 * Creates and caches, per role, async holders for the school's roster and its pending link
 * requests. providedFor registers each holder in ProviderRegistry under a fixed key. Its loader
 * reads the current user id whenever it runs, and the holder is invalidated whenever the signed-in
 * user changes. Both loaders return an empty list without calling the repository when nobody is
 * signed in.
 */
#include "features/school/members/data/SchoolMembersProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/school/members/data/SchoolMembersRepository.h"

namespace lumivra {

namespace {

QCoro::Task<QList<SchoolMember>> loadMembers(std::optional<QString> userId, PortalRole role)
{
    if (!userId) {
        co_return QList<SchoolMember>();
    }
    // The signed-in user's id serves as the school id in the roster query.
    co_return co_await schoolMembersRepositoryProvider().fetchMembers(*userId, role);
}

QCoro::Task<QList<PendingMember>> loadPending(std::optional<QString> userId, PortalRole role)
{
    if (!userId) {
        co_return QList<PendingMember>();
    }
    // fetchPending takes no user id; here the id only decides whether anything is fetched.
    co_return co_await schoolMembersRepositoryProvider().fetchPending(role);
}

// The registry keeps the key's address: literals only.
const char *membersKey(PortalRole role)
{
    switch (role) {
    case PortalRole::Teacher:
        return "schoolMembers.teacher";
    case PortalRole::Parent:
        return "schoolMembers.parent";
    // Any role other than teacher or parent shares the student key, so such roles share one cached
    // holder.
    default:
        return "schoolMembers.student";
    }
}

const char *pendingKey(PortalRole role)
{
    switch (role) {
    case PortalRole::Teacher:
        return "pendingSchoolMembers.teacher";
    case PortalRole::Parent:
        return "pendingSchoolMembers.parent";
    default:
        return "pendingSchoolMembers.student";
    }
}

template <typename Holder, typename Load>
Holder &providedFor(const char *key, PortalRole role, Load load)
{
    return ProviderRegistry::provide<Holder>(key, [role, load] {
        UserIdHolder &userId = currentUserIdProvider();
        // userId.value() is read when the loader runs, not when the holder is built, so a reload
        // after a sign-in change queries the new user.
        auto *holder = new Holder([&userId, role, load] { return load(userId.value(), role); });
        // holder is the connection's context, so the connection ends when the holder is destroyed.
        QObject::connect(&userId, &Notifier::changed, holder, [holder] { holder->invalidate(); });
        return holder;
    });
}

} // namespace

SchoolMembersHolder &schoolMembersProvider(PortalRole role)
{
    return providedFor<SchoolMembersHolder>(membersKey(role), role, &loadMembers);
}

PendingMembersHolder &pendingSchoolMembersProvider(PortalRole role)
{
    return providedFor<PendingMembersHolder>(pendingKey(role), role, &loadPending);
}

} // namespace lumivra
