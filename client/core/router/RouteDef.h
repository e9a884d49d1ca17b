#pragma once

#include "core/auth/PortalRole.h"

#include <QString>

#include <optional>

namespace lumivra {

// The three tabbed portal shells; each tab keeps its own history.
enum class ShellKind { None, Student, Teacher, Parent };

// One entry of the route table. What a path shows is bound to its pattern by
// the feature that owns it (ScreenRegistrar); `portalHome` marks the portal
// homes that are built from the signed-in profile (or the test-run guest).
struct RouteDef {
    QString pattern; // "/student/lessons/:id"
    ShellKind shell = ShellKind::None;
    int tab = -1;
    std::optional<PortalRole> portalHome = std::nullopt;
};

} // namespace lumivra
