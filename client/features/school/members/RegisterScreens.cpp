/*
 * Registers the school roster route and turns its role path parameter into the PortalRole the
 * screen is built for.
 */
#include "core/router/RouteMatch.h"
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/school/members/ManageMembersScreen.h"

namespace lumivra::features::school::members {

namespace {

// "teacher" when the path names no role; "parent" and "student" as named.
PortalRole rosterRole(const QString &parameter)
{
    if (parameter == QLatin1String("student")) {
        return PortalRole::Student;
    }
    if (parameter == QLatin1String("parent")) {
        return PortalRole::Parent;
    }
    return PortalRole::Teacher;
}

} // namespace

void registerScreens(ScreenRegistrar &r)
{
    // Each match builds a new screen. Any parameter other than student or parent, including a
    // misspelt one, gives a teacher roster.
    r.screen("/school/members/:role", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new ManageMembersScreen(rosterRole(match.param(QStringLiteral("role"))), parent);
    });
}

} // namespace lumivra::features::school::members
