#pragma once

namespace lumivra {

// How close (in pixels) to the end of a legal text the reader must scroll.
inline constexpr int kTermsEndSlack = 24;

// The end counts as reached within kTermsEndSlack of the maximum; a text that
// fits without scrolling (maximum 0) is reached at once.
constexpr bool termsEndReached(int position, int maximum) { return maximum - position <= kTermsEndSlack; }

} // namespace lumivra
