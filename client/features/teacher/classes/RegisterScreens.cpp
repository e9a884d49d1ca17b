/*
 * Registers the teacher's class list route and a detail route whose screen is built from the path
 * id and the optional name query value.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/teacher/classes/ClassDetailScreen.h"
#include "features/teacher/classes/TeacherClassScreen.h"

namespace lumivra::features::teacher::classes {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<TeacherClassScreen>("/teacher/class");
    // A link with no name query falls back to "Class" as the title.
    r.screen("/teacher/class/:id", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new ClassDetailScreen(match.param(QStringLiteral("id")),
                                     match.queryValue(QStringLiteral("name")).value_or(QStringLiteral("Class")), parent);
    });
}

} // namespace lumivra::features::teacher::classes
