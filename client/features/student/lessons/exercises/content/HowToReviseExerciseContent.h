/*
 * Declares the texts of the revision exercise and how one language's set is chosen. Each language
 * namespace provides a function that returns its table. howToReviseExerciseContentFor keeps a
 * static table of those functions, lets pickLocale choose one by language code, and calls it.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <span>
#include <string_view>

namespace lumivra {

struct HowToReviseQuestion {
    const char *question;
    // Answer texts of the question; correctIndex counts into this span from 0.
    std::span<const char *const> options;
    int correctIndex;
    const char *explanation;
};

// Placeholders "{current}" and "{total}" in `questionLabel`.
struct HowToReviseExerciseContent {
    const char *title;
    const char *exitLabel;
    // Must hold the placeholders "{current}" and "{total}" that are filled in for the progress
    // label.
    const char *questionLabel;
    // The span's size is the number of questions.
    std::span<const HowToReviseQuestion> questions;
    const char *correct;
    const char *notQuite;
    const char *exitText;
    const char *exitSubtext;
    const char *exitButton;
};

namespace content_en {
const HowToReviseExerciseContent &howToReviseExercise();
}
namespace content_es {
const HowToReviseExerciseContent &howToReviseExercise();
}
namespace content_af {
const HowToReviseExerciseContent &howToReviseExercise();
}
namespace content_zu {
const HowToReviseExerciseContent &howToReviseExercise();
}
namespace content_st {
const HowToReviseExerciseContent &howToReviseExercise();
}

inline const HowToReviseExerciseContent &howToReviseExerciseContentFor(std::string_view languageCode)
{
    // The table is constexpr and static, so it is built once and holds only function pointers.
    static constexpr LocaleEntry<const HowToReviseExerciseContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::howToReviseExercise},
        {.code = "es", .value = &content_es::howToReviseExercise},
        {.code = "af", .value = &content_af::howToReviseExercise},
        {.code = "zu", .value = &content_zu::howToReviseExercise},
        {.code = "st", .value = &content_st::howToReviseExercise},
    };
    // The chosen entry is called here, so only the selected language's texts are requested.
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
