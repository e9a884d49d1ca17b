#pragma once

#include "features/shared/content/LocaleTable.h"

#include <array>
#include <string_view>

namespace lumivra {

struct InnerSense {
    const char *emoji;
    const char *label;
};

// Texts of the brain-and-mind exercise, step by step. The practice word is
// what the spelling check compares with (letters only, any case).
struct BrainAndMindExerciseContent {
    const char *title;
    std::array<const char *, 4> stepNames;
    // step 0
    const char *neuronsFact;
    const char *hardwareQuote;
    const char *sensesIntro;
    std::array<InnerSense, 3> senses;
    // step 1
    const char *experimentIntro;
    const char *experimentQuote;
    const char *experimentNote;
    // step 2
    const char *spellingIntro;
    const char *phoneticNote;
    const char *practiceWord;
    // step 3; "{word}" in `notQuite` is the practice word spelled with spaces
    const char *colorPrompt;
    const char *forwardsLabel;
    const char *backwardsLabel;
    const char *checkButton;
    const char *perfect;
    const char *notQuite;
};

namespace content_en {
const BrainAndMindExerciseContent &brainAndMindExercise();
}
namespace content_es {
const BrainAndMindExerciseContent &brainAndMindExercise();
}
namespace content_af {
const BrainAndMindExerciseContent &brainAndMindExercise();
}
namespace content_zu {
const BrainAndMindExerciseContent &brainAndMindExercise();
}
namespace content_st {
const BrainAndMindExerciseContent &brainAndMindExercise();
}

inline const BrainAndMindExerciseContent &brainAndMindExerciseContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const BrainAndMindExerciseContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::brainAndMindExercise},
        {.code = "es", .value = &content_es::brainAndMindExercise},
        {.code = "af", .value = &content_af::brainAndMindExercise},
        {.code = "zu", .value = &content_zu::brainAndMindExercise},
        {.code = "st", .value = &content_st::brainAndMindExercise},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
