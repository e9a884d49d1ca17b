/*
 * Registers each Nilo mode's route so that it builds a fresh AiChatScreen for that mode.
 */
#include "core/widgets/routing/ScreenRegistrar.h"
#include "features/student/nilo/AiChatScreen.h"
#include "features/student/nilo/data/AiChatModes.h"

namespace lumivra::features::student::nilo {

void registerScreens(ScreenRegistrar &r)
{
    for (const AiChatMode &mode : aiChatModes()) {
        // The reference stays valid because the modes live in a static vector.
        r.screen(mode.route, [&mode](const RouteMatch &, QWidget *parent) -> QWidget * { return new AiChatScreen(mode, parent); });
    }
}

} // namespace lumivra::features::student::nilo
