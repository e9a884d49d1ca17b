/*
 * Registers the /faqs/:audience route. Its factory maps the audience parameter through
 * faqAudienceForRoute and builds a FaqsScreen under the given parent.
 */
#include "core/router/RouteMatch.h"
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/faqs/FaqsScreen.h"

namespace lumivra::features::shared::faqs {

void registerScreens(ScreenRegistrar &r)
{
    r.screen("/faqs/:audience", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new FaqsScreen(faqAudienceForRoute(match.param(QStringLiteral("audience"))), parent);
    });
}

} // namespace lumivra::features::shared::faqs
