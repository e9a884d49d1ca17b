#pragma once

#include "core/i18n/Localized.h"

#include <QString>

#include <array>
#include <map>

namespace lumivra {

// Tab labels of the teacher shell (Home, Class, Homework, Reward) and of the
// parent shell (Home, Homework, Add Vocab, Reward XP), in tab order.
struct PortalNavContent {
    std::array<QString, 4> teacher;
    std::array<QString, 4> parent;
};

// Keyed by language code; "en" is always present.
const LocalizedMap<PortalNavContent> &portalNavContent();

} // namespace lumivra
