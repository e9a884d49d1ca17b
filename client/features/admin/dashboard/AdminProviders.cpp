/*
 * Provides the administrator data holders, one per repository query, each registered under its own
 * key through ProviderRegistry. userScopedHolder builds a holder whose loader runs the given
 * repository method, and resets that holder whenever the current user id changes. All holders
 * share the single repository from adminRepositoryProvider.
 */
#include "features/admin/dashboard/AdminProviders.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"

namespace lumivra {

namespace {

// A holder of `loader`'s result, forgotten whenever the user changes: it loads
// again only when an administrator's screen asks for it, so nobody else's
// sign-in sends the administrators' requests.
template <typename Holder, typename Loader>
Holder &userScopedHolder(const char *key, Loader loader)
{
    return ProviderRegistry::provide<Holder>(key, [loader] {
        // The loader takes the repository only when the holder loads, not when the holder is
        // built.
        auto *holder = new Holder([loader] { return loader(adminRepositoryProvider()); });
        UserIdHolder &userId = currentUserIdProvider();
        // The new id is ignored. Any change of user, including a sign-out, resets the holder. The
        // holder is the listening context.
        userId.listen(holder, [holder](const std::optional<QString> &) { holder->reset(); });
        return holder;
    });
}

} // namespace

const AdminRepository &adminRepositoryProvider()
{
    // A function-local static, created on first call and shared by every holder.
    static const AdminRepository repository;
    return repository;
}

// Each provider passes a distinct key with its own holder type and repository method.
AdminRoleCountsHolder &adminRoleCountsProvider()
{
    return userScopedHolder<AdminRoleCountsHolder>(
        "adminRoleCounts", [](const AdminRepository &repository) { return repository.roleCounts(); });
}

AdminSchoolListHolder &adminSchoolListProvider()
{
    return userScopedHolder<AdminSchoolListHolder>(
        "adminSchoolList", [](const AdminRepository &repository) { return repository.schoolList(); });
}

AdminTeacherListHolder &adminTeacherListProvider()
{
    return userScopedHolder<AdminTeacherListHolder>(
        "adminTeacherList", [](const AdminRepository &repository) { return repository.teacherList(); });
}

AdminAgentsReportHolder &adminAgentsReportProvider()
{
    return userScopedHolder<AdminAgentsReportHolder>(
        "adminAgentsReport", [](const AdminRepository &repository) { return repository.agentLedger(); });
}

AdminAgentReferralsHolder &adminAgentReferralsProvider()
{
    return userScopedHolder<AdminAgentReferralsHolder>(
        "adminAgentReferrals", [](const AdminRepository &repository) { return repository.agentReferrals(); });
}

} // namespace lumivra
