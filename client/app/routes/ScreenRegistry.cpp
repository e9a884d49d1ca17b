/*
 * Builds the app's one ScreenRegistrar on first use and turns route matches into widgets through
 * it. buildScreen is the entry shells use: portal home routes get a PortalRouteBuilder, which
 * later calls buildHome with the loaded profile, and other routes are built with an empty Profile.
 * A route whose binding builds nothing gets a RouterErrorPage naming its pattern, and buildShell
 * picks the tabbed shell for a ShellKind.
 */
#include "app/routes/ScreenRegistry.h"

#include "app/routes/FeatureScreens.h"
#include "app/routes/NotBuiltYet.h"
#include "app/routes/PortalRouteBuilder.h"
#include "app/routes/RouterErrorPage.h"
#include "core/router/AppRoutes.h"
#include "core/widgets/ComingSoonScreen.h"
#include "core/widgets/shell/PortalNavShell.h"
#include "core/widgets/shell/StudentNavShell.h"
#include "features/shared/subscription/TierGate.h"

#include <QtDebug>

namespace lumivra {

namespace {

// Lives for the process: factories may refer to it.
ScreenRegistrar &buildBindings()
{
    auto &r = *new ScreenRegistrar(appRoutes());
    r.setOwner(QStringLiteral("app"));
    registerAppScreens(r);
    registerFeatureScreens(r);
    markNotBuiltYet(r);
    // Problems are logged, not thrown: start-up continues with whatever bindings were made.
    for (const QString &problem : r.problems()) {
        qCritical("Screen registry: %s", qPrintable(problem));
    }
    return r;
}

QWidget *unboundRoute(const RouteMatch &match, QWidget *parent)
{
    return new RouterErrorPage(match.location, QStringLiteral("No screen is bound to %1.").arg(match.route->pattern),
                               parent);
}

} // namespace

void registerAppScreens(ScreenRegistrar &r)
{
    r.screen("/coming-soon/:title", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new ComingSoonScreen(match.param(QStringLiteral("title")), parent);
    });
}

const ScreenRegistrar &ScreenRegistry::bindings()
{
    // A function-local static: built on the first call and the same registrar for every later
    // call.
    static const ScreenRegistrar &registrar = buildBindings();
    return registrar;
}

QWidget *ScreenRegistry::buildScreen(const RouteMatch &match, QWidget *parent)
{
    // Home bindings rely on the route carrying a portalHome role, which is dereferenced here.
    if (bindings().binding(match.route->pattern).kind == ScreenRegistrar::Kind::Home) {
        return new PortalRouteBuilder(*match.route->portalHome, match, parent);
    }
    // Non-home screens get an empty Profile; only buildHome passes a real one.
    QWidget *screen = bindings().buildPage(Profile(), match, parent);
    return screen != nullptr ? screen : unboundRoute(match, parent);
}

QWidget *ScreenRegistry::buildHome(const Profile &profile, const RouteMatch &match, QWidget *parent)
{
    QWidget *screen = bindings().buildPage(profile, match, parent);
    return screen != nullptr ? screen : unboundRoute(match, parent);
}

QWidget *ScreenRegistry::buildPage(const Profile &profile, const RouteMatch &match, QWidget *parent)
{
    return bindings().buildPage(profile, match, parent);
}

QWidget *ScreenRegistry::buildShell(ShellKind shell, AppRouter &router, QWidget *parent)
{
    switch (shell) {
    case ShellKind::Student:
        return new widgets::StudentNavShell(router, &ScreenRegistry::buildScreen, &checkTierAccess, {}, parent);
    case ShellKind::Teacher:
        return new widgets::PortalNavShell(shell, router, widgets::teacherDestinations(), &ScreenRegistry::buildScreen,
                                           parent);
    case ShellKind::Parent:
        return new widgets::PortalNavShell(shell, router, widgets::parentDestinations(), &ScreenRegistry::buildScreen,
                                           parent);
    case ShellKind::None:
        break;
    }
    // ShellKind::None and any value not handled above end here.
    return new RouterErrorPage(router.currentLocation(), QStringLiteral("No shell."), parent);
}

} // namespace lumivra
