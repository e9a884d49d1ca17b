#pragma once

#include "core/auth/PortalRole.h"
#include "core/state/AsyncHolder.h"
#include "features/school/members/data/SchoolMember.h"

#include <QList>

namespace lumivra {

using SchoolMembersHolder = AsyncHolder<QList<SchoolMember>>;
using PendingMembersHolder = AsyncHolder<QList<PendingMember>>;

// The signed-in school's roster of `role`: empty when nobody is signed in; cached until a
// screen invalidates it (after adding or removing a member) or the signed-in user changes.
SchoolMembersHolder &schoolMembersProvider(PortalRole role);

// The people of `role` the school asked by code who have not answered yet; reloads likewise.
PendingMembersHolder &pendingSchoolMembersProvider(PortalRole role);

} // namespace lumivra
