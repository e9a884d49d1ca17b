#pragma once

#include <qcoro/qcorotask.h>

namespace lumivra {

// Reports the first launch of this installation once ("record-first-open" with
// the platform "windows") and remembers success in "has_recorded_first_open".
// Never fails: on any failure the flag stays unset and the next launch tries again.
QCoro::Task<void> recordFirstOpenIfNeeded();

} // namespace lumivra
