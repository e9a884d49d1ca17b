#pragma once

#include "core/i18n/Localized.h"

#include <QString>

#include <array>
#include <map>

namespace lumivra {

// Names and descriptions of the six student tabs, in tab order; the home tab has no description.
struct StudentNavContent {
    std::array<QString, 6> labels;
    std::array<QString, 6> descriptions;
};

// Keyed by language code; "en" is always present.
const LocalizedMap<StudentNavContent> &studentNavContent();

} // namespace lumivra
