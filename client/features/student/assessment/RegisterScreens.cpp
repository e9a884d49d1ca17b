/*
 * Registers the assessment menu at its fixed route and a quiz route whose key segment goes to the
 * quiz screen; an unknown key still builds a screen, which then shows its not-found page.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/student/assessment/AssessmentMenuScreen.h"
#include "features/student/assessment/AssessmentQuizScreen.h"

namespace lumivra::features::student::assessment {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<AssessmentMenuScreen>("/student/assessment");
    r.screen("/student/assessment/:key", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new AssessmentQuizScreen(match.param(QStringLiteral("key")), parent);
    });
}

} // namespace lumivra::features::student::assessment
