#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/xp/RewardXpScreen.h"

namespace lumivra::features::shared::xp {

void registerScreens(ScreenRegistrar &r)
{
    // The scope text is the same English text in every language.
    r.screen("/teacher/reward", [](const RouteMatch &, QWidget *parent) -> QWidget * {
        return new RewardXpScreen(QStringLiteral("your class"), RewardCatalogue::Teacher, parent);
    });
    r.screen("/parent/reward", [](const RouteMatch &, QWidget *parent) -> QWidget * {
        return new RewardXpScreen(QStringLiteral("your children"), RewardCatalogue::Parent, parent);
    });
}

} // namespace lumivra::features::shared::xp
