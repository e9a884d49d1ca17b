#pragma once

#include "core/state/AsyncHolder.h"
#include "features/admin/dashboard/AdminRepository.h"

namespace lumivra {

using AdminRoleCountsHolder = AsyncHolder<AdminRoleCounts>;
using AdminSchoolListHolder = AsyncHolder<QList<AdminSchoolRow>>;
using AdminTeacherListHolder = AsyncHolder<QList<AdminTeacherRow>>;
using AdminAgentsReportHolder = AsyncHolder<QList<AdminAgentRow>>;
using AdminAgentReferralsHolder = AsyncHolder<QList<AdminReferral>>;

const AdminRepository &adminRepositoryProvider();

// The administrators' lists. Each loads on first use and keeps its result until
// a screen invalidates it; a newly signed-in user never sees what the previous
// one loaded (the holders reload when the signed-in user changes).
AdminRoleCountsHolder &adminRoleCountsProvider();
AdminSchoolListHolder &adminSchoolListProvider();
AdminTeacherListHolder &adminTeacherListProvider();
AdminAgentsReportHolder &adminAgentsReportProvider();
AdminAgentReferralsHolder &adminAgentReferralsProvider();

} // namespace lumivra
