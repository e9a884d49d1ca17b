#pragma once

#include "core/auth/PortalRole.h"

#include <QString>

#include <optional>

namespace lumivra {

// The three tabbed portal shells; each tab keeps its own history.
enum class ShellKind { None, Student, Teacher, Parent };

// One entry of the route table. `screen` names what the path shows (the
// widget side maps it to a screen); `portalHome` marks the portal homes that
// are built from the signed-in profile (or the test-run guest).
struct RouteDef {
    QString pattern; // "/student/lessons/:id"
    QString screen;  // "LessonPlayerScreen"
    ShellKind shell = ShellKind::None;
    int tab = -1;
    std::optional<PortalRole> portalHome;
};

} // namespace lumivra
