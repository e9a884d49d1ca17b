/*
 * Registers the suggestions box screen under the route "/suggestions".
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/shared/suggestions_box/SuggestionsBoxScreen.h"

namespace lumivra::features::shared::suggestions_box {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<SuggestionsBoxScreen>("/suggestions");
}

} // namespace lumivra::features::shared::suggestions_box
