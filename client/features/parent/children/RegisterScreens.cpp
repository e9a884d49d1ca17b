/*
 * Registers the add-children and delete-child screens under their route paths with the given
 * registrar.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/parent/children/AddChildrenScreen.h"
#include "features/parent/children/DeleteChildAccountScreen.h"

namespace lumivra::features::parent::children {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<AddChildrenScreen>("/parent/add-children");
    r.screen<DeleteChildAccountScreen>("/parent/delete-child");
}

} // namespace lumivra::features::parent::children
