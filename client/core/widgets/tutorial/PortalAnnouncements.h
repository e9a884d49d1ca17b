#pragma once

#include "core/widgets/tutorial/TutorialStep.h"

#include <utility>

namespace lumivra::widgets {

// The one-step announcements of seasonal themes (palette icon) and holiday
// themes (celebration icon), in `languageCode`.
std::pair<TutorialStep, TutorialStep> portalAnnouncements(const QString &languageCode);

} // namespace lumivra::widgets
