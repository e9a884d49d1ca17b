#pragma once

#include "core/auth/Profile.h"
#include "core/router/AppRouter.h"
#include "core/router/RouteMatch.h"
#include "core/widgets/routing/ScreenRegistrar.h"

#include <QWidget>

namespace lumivra {

// The app's bindings of routes to screens: every feature's registerScreens,
// the app's own routes and the routes not built yet (NotBuiltYet.cpp).
class ScreenRegistry final {
public:
    // Built once; problems are logged at start-up (and fail the registry test).
    static const ScreenRegistrar &bindings();

    // The widget for a route's screen (portal homes through PortalRouteBuilder).
    // A route bound to nothing shows an error page, never a placeholder.
    static QWidget *buildScreen(const RouteMatch &match, QWidget *parent);
    static QWidget *buildHome(const Profile &profile, const RouteMatch &match, QWidget *parent);
    // A route's page inside another screen (see ScreenRegistrar::buildPage).
    static QWidget *buildPage(const Profile &profile, const RouteMatch &match, QWidget *parent);
    // A tabbed shell that shows the router's tab pages.
    static QWidget *buildShell(ShellKind shell, AppRouter &router, QWidget *parent);
};

// Registers the routes the app itself shows (not owned by a feature).
void registerAppScreens(ScreenRegistrar &r);

} // namespace lumivra
