/*
 * Registers the two lesson routes. The :id path opens a LessonPlayerScreen for any id. The
 * exercise path uses buildLessonExercise and falls back to a ComingSoonScreen when that returns
 * null.
 */
#include "core/widgets/ComingSoonScreen.h"
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/student/lessons/LessonPlayerScreen.h"
#include "features/student/lessons/exercises/LessonExercises.h"

namespace lumivra::features::student::lessons {

void registerScreens(ScreenRegistrar &r)
{
    r.screen("/student/lessons/:id", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new LessonPlayerScreen(match.param(QStringLiteral("id")), parent);
    });
    r.screen("/student/lessons/:id/exercise", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        // A null result means no exercise is built for this id.
        if (QWidget *exercise = buildLessonExercise(match.param(QStringLiteral("id")), parent)) {
            return exercise;
        }
        return new ComingSoonScreen(QStringLiteral("Exercise"), parent);
    });
}

} // namespace lumivra::features::student::lessons
