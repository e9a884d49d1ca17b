#pragma once

#include <span>

namespace lumivra {

// One sound and its word of the Memory Match pool. `imagePath` is empty for
// the pairs without a picture.
struct PhonicsGamePair {
    const char *key;
    const char *label;
    const char *word;
    const char *imagePath;
};

// The Memory Match pool (English only: the games practise English phonics in
// every language of the interface).
std::span<const PhonicsGamePair> phonicsGamePairs();

} // namespace lumivra
