#pragma once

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
const std::map<QString, StudentNavContent> &studentNavContent();

} // namespace lumivra
