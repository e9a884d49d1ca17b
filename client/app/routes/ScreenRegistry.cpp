#include "app/routes/ScreenRegistry.h"

#include "app/routes/FeatureScreens.h"
#include "app/routes/NotBuiltYet.h"
#include "app/routes/PortalRouteBuilder.h"
#include "app/routes/RouterErrorPage.h"
#include "core/router/AppRoutes.h"
#include "core/widgets/ComingSoonScreen.h"
#include "core/widgets/shell/PortalNavShell.h"
#include "core/widgets/shell/StudentNavShell.h"

#include <QtDebug>

namespace lumivra {

namespace {

ScreenRegistrar buildBindings()
{
    ScreenRegistrar r(appRoutes());
    r.setOwner(QStringLiteral("app"));
    registerAppScreens(r);
    registerFeatureScreens(r);
    markNotBuiltYet(r);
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

QWidget *placeholder(const ScreenRegistrar::Binding &binding, QWidget *parent)
{
    auto *screen = new ComingSoonScreen(binding.title, parent);
    screen->setProperty("notBuiltYet", true);
    return screen;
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
    static const ScreenRegistrar registrar = buildBindings();
    return registrar;
}

QWidget *ScreenRegistry::buildScreen(const RouteMatch &match, QWidget *parent)
{
    const ScreenRegistrar::Binding &binding = bindings().binding(match.route->pattern);
    switch (binding.kind) {
    case ScreenRegistrar::Kind::Home:
        return new PortalRouteBuilder(*match.route->portalHome, match, parent);
    case ScreenRegistrar::Kind::Screen:
        return binding.screen(match, parent);
    case ScreenRegistrar::Kind::NotBuiltYet:
        return placeholder(binding, parent);
    case ScreenRegistrar::Kind::Unbound:
        break;
    }
    return unboundRoute(match, parent);
}

QWidget *ScreenRegistry::buildHome(const Profile &profile, const RouteMatch &match, QWidget *parent)
{
    const ScreenRegistrar::Binding &binding = bindings().binding(match.route->pattern);
    QWidget *screen = nullptr;
    switch (binding.kind) {
    case ScreenRegistrar::Kind::Home:
        screen = binding.home(profile, match, parent);
        break;
    case ScreenRegistrar::Kind::NotBuiltYet:
        screen = placeholder(binding, parent);
        break;
    case ScreenRegistrar::Kind::Screen:
    case ScreenRegistrar::Kind::Unbound:
        screen = unboundRoute(match, parent);
        break;
    }
    // Every home names the profile it was built for (the test run's guest or the signed-in user).
    screen->setProperty("profileId", profile.id);
    return screen;
}

QWidget *ScreenRegistry::buildShell(ShellKind shell, AppRouter &router, QWidget *parent)
{
    switch (shell) {
    case ShellKind::Student:
        return new widgets::StudentNavShell(router, &ScreenRegistry::buildScreen, {}, parent);
    case ShellKind::Teacher:
        return new widgets::PortalNavShell(shell, router, widgets::teacherDestinations(), &ScreenRegistry::buildScreen,
                                           parent);
    case ShellKind::Parent:
        return new widgets::PortalNavShell(shell, router, widgets::parentDestinations(), &ScreenRegistry::buildScreen,
                                           parent);
    case ShellKind::None:
        break;
    }
    return new RouterErrorPage(router.currentLocation(), QStringLiteral("No shell."), parent);
}

} // namespace lumivra
