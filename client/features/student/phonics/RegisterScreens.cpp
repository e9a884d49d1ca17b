/*
 * Registers the phonics game menu at its route, and the memory match route with a factory that
 * builds the screen with its default reporter and random seed.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/student/phonics/PhonicsGamesMenuScreen.h"
#include "features/student/phonics/PhonicsMemoryMatchScreen.h"

namespace lumivra::features::student::phonics {

void registerScreens(ScreenRegistrar &r)
{
    r.screen<PhonicsGamesMenuScreen>("/student/lessons/phonics/game");
    r.screen("/student/lessons/phonics/game/memory", [](const RouteMatch &, QWidget *parent) -> QWidget * {
        return new PhonicsMemoryMatchScreen(parent);
    });
}

} // namespace lumivra::features::student::phonics
