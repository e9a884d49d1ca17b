#pragma once

#include "core/state/AsyncHolder.h"
#include "features/shared/xp/data/RewardStudent.h"

#include <QList>

namespace lumivra {

using RewardableStudentsHolder = AsyncHolder<QList<RewardStudent>>;

// The students the signed-in user may reward: a teacher's class students, a
// parent's children, nobody for other roles or without a profile. Reloads when
// the signed-in profile changes; awarding does not reload it.
RewardableStudentsHolder &rewardableStudentsProvider();

} // namespace lumivra
