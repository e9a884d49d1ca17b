#pragma once

#include "core/router/RouteMatch.h"

#include <QString>

namespace lumivra {

// One entry of the router's history. A shell page stands for a whole tabbed
// shell (its tabs' locations live in the router's ShellState); an error page
// is the router's own page for a path without a route or a redirect loop.
struct RouterPage {
    enum class Kind { Screen, Shell, Error };
    int id = 0;
    Kind kind = Kind::Screen;
    RouteMatch match; // Screen: the screen; Shell: the current tab's match
    ShellKind shell = ShellKind::None;
    QString location;
    QString errorMessage;
};

// The tabs of one shell: the current tab and each tab's own location.
struct ShellState {
    int currentTab = 0;
    QList<std::optional<RouteMatch>> tabs;
};

} // namespace lumivra
