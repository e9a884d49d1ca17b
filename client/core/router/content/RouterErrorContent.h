#pragma once

#include "core/i18n/Localized.h"

namespace lumivra {

// The router's own page for a path without a route or a redirect loop.
struct RouterErrorContent {
    QString title;
    QString body;
    QString goHome;
};

const LocalizedMap<RouterErrorContent> &routerErrorContent();

} // namespace lumivra
