/*
 * Maps each portal role to the fixed list of route paths its preview tabs show, and answers page,
 * tab-count and plan-gate questions from that list. Every query rebuilds the list through
 * tabPaths, so editing one list changes the paths, the bar size and the valid tab range together.
 */
#include "features/shared/portal_preview/PreviewPages.h"

#include <QStringList>

namespace lumivra {

namespace {

// The position in each list is the tab index. Agent and Admin fall through to an empty list, so
// they have no pages at all.
QStringList tabPaths(PortalRole role)
{
    switch (role) {
    case PortalRole::Student:
        return {QStringLiteral("/student"), QStringLiteral("/student/beliefs"), QStringLiteral("/student/vocab"),
                QStringLiteral("/student/homework"), QStringLiteral("/student/revision"),
                QStringLiteral("/student/game")};
    case PortalRole::Teacher:
        return {QStringLiteral("/teacher"), QStringLiteral("/teacher/class"), QStringLiteral("/teacher/homework"),
                QStringLiteral("/teacher/reward")};
    case PortalRole::Parent:
        return {QStringLiteral("/parent"), QStringLiteral("/parent/homework"), QStringLiteral("/parent/vocab"),
                QStringLiteral("/parent/reward")};
    case PortalRole::School:
        return {QStringLiteral("/school")};
    case PortalRole::Agent:
    case PortalRole::Admin:
        break;
    }
    return {};
}

} // namespace

std::optional<QString> previewPagePath(PortalRole role, int tab)
{
    const QStringList paths = tabPaths(role);
    // Negative or too-large tabs, and every tab of an empty list, give nullopt. For example,
    // Teacher tab 4 fails because the list holds only indices 0 to 3.
    if (tab < 0 || tab >= paths.size()) {
        return std::nullopt;
    }
    return paths.at(tab);
}

int previewTabCount(PortalRole role)
{
    const auto count = static_cast<int>(tabPaths(role).size());
    // A single-page role gets no bar. School has 1 path, so its count is 0 even though tab 0 still
    // resolves to "/school".
    return count > 1 ? count : 0;
}

bool previewTabNeedsPlatinum(PortalRole role, int tab) { return role == PortalRole::Student && tab > 0; }

bool previewTabAllowed(PortalRole role, int tab, SubscriptionTier viewerTier)
{
    return !previewTabNeedsPlatinum(role, tab) || viewerTier == SubscriptionTier::Platinum;
}

PortalRole previewRoleFromParam(const QString &param)
{
    for (PortalRole role : allPortalRoles()) {
        if (storedName(role) == param) {
            return role;
        }
    }
    // A param that matches no stored role name falls back to Student.
    return PortalRole::Student;
}

} // namespace lumivra
