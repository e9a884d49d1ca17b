#pragma once

#include "core/state/AsyncHolder.h"
#include "features/parent/children/ParentChild.h"

#include <QList>

namespace lumivra {

using ParentChildrenHolder = AsyncHolder<QList<ParentChild>>;

// The signed-in parent's linked children: empty when nobody is signed in;
// cached until a screen invalidates it (after adding or deleting a child) or
// the signed-in user changes.
ParentChildrenHolder &parentChildrenProvider();

using PendingChildrenHolder = AsyncHolder<QList<PendingChild>>;

// The signed-in parent's link requests still waiting for the child's answer;
// reloads like parentChildrenProvider.
PendingChildrenHolder &pendingChildrenProvider();

} // namespace lumivra
