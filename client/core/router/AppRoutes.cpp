/*
 * Builds the application's route table once and answers two questions about it: which patterns
 * form a shell's tabs and which paths need no account. The helpers below only fill a RouteDef's
 * fields and leave the rest at their defaults, so the table reads as one line per path. Matching
 * takes the first pattern that has as many segments as the path and whose fixed segments agree, so
 * order matters only among patterns of equal length, where each fixed path comes before its
 * parameterised sibling.
 */
#include "core/router/AppRoutes.h"

namespace lumivra {

namespace {

// A plain screen route: shell None, tab -1 and no portal home.
RouteDef route(const char *pattern)
{
    return RouteDef{.pattern = QString::fromLatin1(pattern)};
}

// A route that is tab `index` of `shell`; in the table below, only each shell's tab 0 passes a
// portal role.
RouteDef tab(ShellKind shell, int index, const char *pattern, std::optional<PortalRole> home = std::nullopt)
{
    return RouteDef{.pattern = QString::fromLatin1(pattern), .shell = shell, .tab = index, .portalHome = home};
}

// A portal home outside any shell, used for the agent, school and admin portals, which have no
// tabs.
RouteDef home(const char *pattern, PortalRole role)
{
    return RouteDef{.pattern = QString::fromLatin1(pattern), .portalHome = role};
}

QList<RouteDef> buildRoutes()
{
    // "/admin/email/subscribers" has three segments, like "/admin/email/:role", and comes first,
    // so it matches as itself and not as role "subscribers". The shell tabs at the end do not
    // clash with earlier entries: "/student/beliefs" has two segments and "/student/beliefs/:id"
    // has three.
    return {
        route("/"),
        route("/login"),
        route("/signup"),
        route("/forgot-password"),
        route("/reset-required"),
        route("/coming-soon/:title"),
        route("/faqs/:audience"),
        route("/daily-tips/:audience"),
        route("/suggestions"),
        route("/coaching"),
        route("/change-password"),
        route("/teacher/settings"),
        route("/parent/settings"),
        route("/agent/settings"),
        route("/school/settings"),
        route("/student/settings"),
        route("/delete-account"),
        route("/admin/email/subscribers"),
        route("/admin/email/schools-list"),
        route("/admin/email/:role"),
        route("/admin/agents"),
        route("/admin/analytics"),
        route("/admin/coaching"),
        route("/become-agent"),
        route("/agent/leaderboard"),
        route("/agent/account"),
        route("/agent/commission"),
        route("/agent/demo"),
        route("/agent/contract"),
        route("/agent/resources"),
        route("/agent/resources/business-card"),
        route("/agent/resources/poster"),
        route("/school/members/:role"),
        route("/school/agency"),
        route("/school/billing"),
        route("/school/newsletters"),
        route("/upgrade-plan"),
        route("/preview/:role"),
        route("/teacher/class/:id"),
        route("/teacher/game-progress"),
        route("/teacher/homework/assign"),
        route("/teacher/homework/:id"),
        route("/parent/add-children"),
        route("/parent/delete-child"),
        route("/parent/plan"),
        route("/parent/individual-plan"),
        route("/parent/family-plan"),
        route("/parent/child-messages"),
        route("/parent/game-progress"),
        route("/parent/child-messages/:childId/:conversationId"),
        route("/messaging"),
        route("/messaging/:id"),
        route("/student/lessons/phonics-helper"),
        route("/student/lessons/phonics"),
        route("/student/lessons/phonics/game"),
        route("/student/lessons/phonics/game/memory"),
        route("/student/lessons/phonics/game/sort"),
        route("/student/lessons/phonics/game/build"),
        route("/student/lessons/phonics/:categoryId"),
        route("/student/lessons/phonics/:categoryId/:videoId"),
        route("/student/lessons/phonics/:categoryId/:videoId/exercise"),
        route("/student/lessons/reading"),
        route("/student/lessons/reading/:lessonId"),
        route("/student/lessons/reading/:lessonId/exercise"),
        route("/student/lessons/:id"),
        route("/student/lessons/:id/exercise"),
        route("/student/assessment"),
        route("/student/assessment/:key"),
        route("/student/beliefs/add"),
        route("/student/beliefs/nilo"),
        route("/student/beliefs/:id"),
        route("/student/vocab/add"),
        route("/student/vocab/nilo"),
        route("/student/vocab/:id"),
        route("/student/homework/assist"),
        route("/student/homework/subject-helper"),
        route("/student/revision/chat"),
        // The student shell.
        tab(ShellKind::Student, 0, "/student", PortalRole::Student),
        tab(ShellKind::Student, 1, "/student/beliefs"),
        tab(ShellKind::Student, 2, "/student/vocab"),
        tab(ShellKind::Student, 3, "/student/homework"),
        tab(ShellKind::Student, 4, "/student/revision"),
        tab(ShellKind::Student, 5, "/student/game"),
        // The teacher shell.
        tab(ShellKind::Teacher, 0, "/teacher", PortalRole::Teacher),
        tab(ShellKind::Teacher, 1, "/teacher/class"),
        tab(ShellKind::Teacher, 2, "/teacher/homework"),
        tab(ShellKind::Teacher, 3, "/teacher/reward"),
        // The parent shell.
        tab(ShellKind::Parent, 0, "/parent", PortalRole::Parent),
        tab(ShellKind::Parent, 1, "/parent/homework"),
        tab(ShellKind::Parent, 2, "/parent/vocab"),
        tab(ShellKind::Parent, 3, "/parent/reward"),
        home("/agent", PortalRole::Agent),
        home("/school", PortalRole::School),
        home("/admin", PortalRole::Admin),
    };
}

} // namespace

const QList<RouteDef> &appRoutes()
{
    // A function-local static, built on the first call (its initialisation is thread-safe since
    // C++11) and then shared by reference for the rest of the program.
    static const QList<RouteDef> routes = buildRoutes();
    return routes;
}

// Scans the table in order, so tab order here is table order and the `tab` field is not read. The
// table lists each shell's tabs by ascending index, so the teacher shell gives "/teacher",
// "/teacher/class", "/teacher/homework", "/teacher/reward".
QStringList shellTabPaths(ShellKind shell)
{
    QStringList paths;
    for (const RouteDef &route : appRoutes()) {
        // ShellKind::None always yields an empty list, even though every plain route carries shell
        // None.
        if (route.shell == shell && shell != ShellKind::None) {
            paths.append(route.pattern);
        }
    }
    return paths;
}

const QStringList &publicPaths()
{
    // Only these four. The redirect rule sends a signed-in user on one of them to their role's
    // base path, and it handles "/coaching" and "/reset-required" separately.
    static const QStringList paths{QStringLiteral("/"), QStringLiteral("/login"), QStringLiteral("/signup"),
                                   QStringLiteral("/forgot-password")};
    return paths;
}

} // namespace lumivra
