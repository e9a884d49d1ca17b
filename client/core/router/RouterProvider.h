#pragma once

#include "core/router/AppRouter.h"

namespace lumivra {

// The one router: the route table, the redirect rule with at most 5 redirects
// in a row, the initial location "/", refreshed by RouterRefreshSignal.
AppRouter &routerProvider();

} // namespace lumivra
