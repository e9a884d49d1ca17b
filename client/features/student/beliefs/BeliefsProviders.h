#pragma once

#include "core/state/AsyncHolder.h"
#include "features/student/beliefs/Belief.h"

#include <QList>

namespace lumivra {

using BeliefsHolder = AsyncHolder<QList<Belief>>;

// The signed-in student's beliefs, newest first; empty when nobody is signed
// in. Reloads when the user changes or a screen invalidates it after a write.
BeliefsHolder &beliefsProvider();

} // namespace lumivra
