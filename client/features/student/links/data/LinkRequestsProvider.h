#pragma once

#include "core/state/AsyncHolder.h"
#include "features/student/links/data/LinkRequest.h"

#include <QList>

namespace lumivra {

using LinkRequestsHolder = AsyncHolder<QList<LinkRequest>>;

// The signed-in student's waiting link requests: empty when nobody is signed
// in; reloaded when the user changes or after an answer.
LinkRequestsHolder &linkRequestsProvider();

} // namespace lumivra
