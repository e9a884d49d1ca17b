/*
 * Declares the virtual-reading texts and the lookup that picks one language's set by code.
 * VirtualReadingExercise uses `passage` for step 0 and the `questions` span for every later step.
 * The size of that span also sets the step count and the "of" total in the progress label.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <span>
#include <string_view>

namespace lumivra {

// One question of the virtual-reading exercise with its sample visualization.
struct QContent {
    // Shown in bold above the answer box of its step.
    const char *question;
    // Stays hidden until the student presses `showExample`.
    const char *exampleAnswer;
};

struct VirtualReadingContent {
    const char *title;
    // The progress label on step 0 only.
    const char *passageLabel;
    // Joined with `ofWord` as "<questionWord> <step> <ofWord> <total>", for example
    // "<questionWord> 1 <ofWord> 4".
    const char *questionWord;
    const char *ofWord;
    const char *intro;
    const char *passage;
    const char *answerHint;
    const char *showExample;
    // Question n appears on step n, since step 0 holds the passage.
    std::span<const QContent> questions;
};

namespace content_en {
const VirtualReadingContent &virtualReading();
}
namespace content_es {
const VirtualReadingContent &virtualReading();
}
namespace content_af {
const VirtualReadingContent &virtualReading();
}
namespace content_zu {
const VirtualReadingContent &virtualReading();
}
namespace content_st {
const VirtualReadingContent &virtualReading();
}

inline const VirtualReadingContent &virtualReadingContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const VirtualReadingContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::virtualReading},
        {.code = "es", .value = &content_es::virtualReading},
        {.code = "af", .value = &content_af::virtualReading},
        {.code = "zu", .value = &content_zu::virtualReading},
        {.code = "st", .value = &content_st::virtualReading},
    };
    // pickLocale picks the function for the code, and calling it returns that language's texts.
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
