/*
 * Registers the daily tips route; its ":audience" segment selects parents or teachers, and any
 * other value selects the agents.
 */
#include "core/router/RouteMatch.h"
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/daily_tips/DailyTipsScreen.h"

namespace lumivra::features::shared::daily_tips {

void registerScreens(ScreenRegistrar &r)
{
    r.screen("/daily-tips/:audience", [](const RouteMatch &match, QWidget *parent) -> QWidget * {
        return new DailyTipsScreen(dailyTipsAudienceForRoute(match.param(QStringLiteral("audience"))), parent);
    });
}

} // namespace lumivra::features::shared::daily_tips
