/*
 * Supplies the shared list of students the signed-in user may reward. It loads the list through
 * the XP repository according to the profile's role, and loads it again when the profile changes
 * and is no longer loading.
 */
#include "features/shared/xp/data/RewardableStudentsProvider.h"

#include "core/auth/AuthProviders.h"
#include "core/state/ProviderRegistry.h"
#include "features/shared/xp/data/XpRepository.h"

namespace lumivra {

namespace {

QCoro::Task<QList<RewardStudent>> loadRewardable()
{
    // Waits for the profile to load; a missing profile gives an empty list rather than a failure.
    const std::optional<Profile> profile = co_await currentProfileProvider().future();
    if (!profile) {
        co_return QList<RewardStudent>();
    }
    if (profile->role == PortalRole::Teacher) {
        co_return co_await xpRepositoryProvider().classStudents(profile->id);
    }
    if (profile->role == PortalRole::Parent) {
        co_return co_await xpRepositoryProvider().linkedChildren(profile->id);
    }
    co_return QList<RewardStudent>();
}

} // namespace

RewardableStudentsHolder &rewardableStudentsProvider()
{
    return ProviderRegistry::provide<RewardableStudentsHolder>("rewardableStudents", [] {
        ProfileHolder &profile = currentProfileProvider();
        auto *holder = new RewardableStudentsHolder(&loadRewardable);
        QObject::connect(&profile, &Notifier::changed, holder, [holder, &profile] {
            // Changes made while the profile is still loading are skipped, so the reload starts
            // from the change that ends loading and never from a half-loaded profile.
            if (!profile.value().isLoading()) {
                holder->invalidate();
            }
        });
        return holder;
    });
}

} // namespace lumivra
