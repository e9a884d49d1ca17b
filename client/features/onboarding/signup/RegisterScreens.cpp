/*
 * Registers the "/signup" route, building a SignupScreen whose role chip starts on the role named
 * by the "role" query, or on student.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/onboarding/signup/SignupForm.h"
#include "features/onboarding/signup/SignupScreen.h"

namespace lumivra::features::onboarding::signup {

void registerScreens(ScreenRegistrar &r)
{
    r.screen("/signup", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new SignupScreen(initialSignupRole(match.queryValue(QStringLiteral("role"))), parent);
    });
}

} // namespace lumivra::features::onboarding::signup
