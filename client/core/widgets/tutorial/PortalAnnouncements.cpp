#include "core/widgets/tutorial/PortalAnnouncements.h"

namespace lumivra::widgets {

std::pair<TutorialStep, TutorialStep> portalAnnouncements(const QString &)
{
    return {
        TutorialStep{QStringLiteral("palette"), QStringLiteral("Seasonal themes are here!"),
                     QStringLiteral("The app's look now changes with the seasons — falling leaves in autumn, snow in "
                                    "winter, and more. It updates automatically based on your location, or you can "
                                    "pick your favorite anytime in Settings > Theme.")},
        TutorialStep{QStringLiteral("celebration"), QStringLiteral("Holiday themes are here!"),
                     QStringLiteral("Big, festive holiday scenes now light up the app around Christmas, Halloween, "
                                    "the Fourth of July and more — shown automatically for holidays celebrated where "
                                    "you are. You can turn any holiday on (or off) anytime in Settings > Theme.")},
    };
}

} // namespace lumivra::widgets
