#pragma once

#include "core/i18n/Localized.h"

namespace lumivra {

// The placeholder screen's suffix: title + " " + "is coming soon".
struct ComingSoonContent {
    QString isComingSoon;
};

const LocalizedMap<ComingSoonContent> &comingSoonContent();

} // namespace lumivra
