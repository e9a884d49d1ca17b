/*
 * Registers the parent's Add Vocab screen under its /parent/vocab route.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/parent/vocab/ParentVocabScreen.h"

namespace lumivra::features::parent::vocab {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<ParentVocabScreen>("/parent/vocab");
}

} // namespace lumivra::features::parent::vocab
