#pragma once

#include "core/auth/Profile.h"
#include "core/router/AppRouter.h"
#include "core/router/RouteMatch.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace lumivra {

// Which widget each route shows. The table lives in ScreenRegistry.cpp: every
// screen not built yet is a ComingSoonScreen entry there, and each feature
// replaces its own entries.
class ScreenRegistry final {
public:
    using ScreenFactory = std::function<QWidget *(const RouteMatch &match, QWidget *parent)>;
    // Builds a portal home from the profile (signed-in or the test-run guest).
    using HomeFactory = std::function<QWidget *(const Profile &profile, const RouteMatch &match, QWidget *parent)>;
    // Builds a tabbed shell that shows the router's tab pages.
    using ShellFactory = std::function<QWidget *(ShellKind shell, AppRouter &router, QWidget *parent)>;

    // The widget for a route's screen (portal homes through PortalRouteBuilder).
    static QWidget *buildScreen(const RouteMatch &match, QWidget *parent);
    static QWidget *buildHome(const Profile &profile, const RouteMatch &match, QWidget *parent);
    static QWidget *buildShell(ShellKind shell, AppRouter &router, QWidget *parent);
    // The title a placeholder shows for a screen.
    static QString placeholderTitle(const QString &screen);
    // Whether a real screen (not a placeholder) is registered for `screen`.
    static bool isBuilt(const QString &screen);
};

} // namespace lumivra
