#pragma once

#include "core/router/RedirectBackend.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

// Where a navigation to `location` must go instead, or nothing to stay.
// Reads the profile (and for the agent portal the onboarding gate) from the
// backend on every call; a failed read lets the navigation through.
QCoro::Task<std::optional<QString>> evaluateRedirect(QString location, RedirectBackend &backend);

} // namespace lumivra
