#pragma once

#include "core/router/RouteDef.h"

#include <QList>
#include <QStringList>

namespace lumivra {

// Every path of the application in matching order: a fixed path comes before
// its parameterised sibling ("/student/beliefs/add" before "/student/beliefs/:id").
const QList<RouteDef> &appRoutes();
// The tab paths of a shell, in tab order.
QStringList shellTabPaths(ShellKind shell);
// The paths that need no account.
const QStringList &publicPaths();

} // namespace lumivra
