#pragma once

#include <array>
#include <string_view>

namespace lumivra::testing {

// The languages whose content bodies are checked against English, English first.
inline constexpr std::array<std::string_view, 3> kContentLanguages = {"en", "es", "af"};

} // namespace lumivra::testing
