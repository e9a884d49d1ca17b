#pragma once

#include "core/router/RouteMatch.h"

#include <QMetaType>
#include <QWidget>

#include <functional>

namespace lumivra {

// Carried in a portal home's RouteMatch::extra by the portal preview: the
// teacher, parent and school homes run it for their messaging entry instead
// of opening "/messaging" (it opens the sample messaging over the preview).
struct MessagingEntryOverride {
    std::function<void(QWidget *home)> open;
};

} // namespace lumivra

Q_DECLARE_METATYPE(lumivra::MessagingEntryOverride)

namespace lumivra {

// The override a home's route carries, or nothing.
inline std::function<void(QWidget *home)> messagingEntryOverride(const RouteMatch &match)
{
    if (match.extra.canConvert<MessagingEntryOverride>()) {
        return match.extra.value<MessagingEntryOverride>().open;
    }
    return {};
}

} // namespace lumivra
