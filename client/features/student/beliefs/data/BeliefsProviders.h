#pragma once

#include "core/state/AsyncHolder.h"
#include "features/student/beliefs/data/Belief.h"
#include "features/student/beliefs/data/BeliefReason.h"

#include <QList>

namespace lumivra {

using BeliefsHolder = AsyncHolder<QList<Belief>>;
using BeliefReasonsHolder = AsyncHolder<QList<BeliefReason>>;

// The signed-in student's beliefs, newest first; empty when nobody is signed
// in. Reloads when the user changes or a screen invalidates it after a write.
BeliefsHolder &beliefsProvider();

// One belief's reasons, newest first; one holder per belief id, reloaded when
// the user changes or a screen invalidates it.
BeliefReasonsHolder &beliefReasonsProvider(const QString &beliefId);

} // namespace lumivra
