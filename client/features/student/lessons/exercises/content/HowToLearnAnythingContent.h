#pragma once

#include "features/shared/content/LocaleTable.h"

#include <array>
#include <span>
#include <string_view>

namespace lumivra {

// One card of the worked example: its number, what is done, and the column
// sum so far (lines joined by '\n', drawn in a monospaced font).
struct HowToLearnExampleStep {
    int number;
    const char *explanation;
    const char *columnSum;
};

struct HowToLearnSubject {
    const char *subject;
    const char *text;
};

struct HowToLearnAnythingContent {
    const char *title;
    std::array<const char *, 4> stepNames;
    const char *stepsIntro;
    std::array<const char *, 7> sevenSteps;
    const char *exampleIntro;
    std::span<const HowToLearnExampleStep> exampleSteps;
    const char *exampleAnswer;
    const char *tryPrompt;
    const char *answerLabel;
    const char *checkButton;
    const char *rightText;
    const char *wrongText;
    const char *subjectsIntro;
    std::span<const HowToLearnSubject> subjects;
    const char *closingQuote;
};

// The answer of the "Your Turn" step, the same in every language.
inline constexpr const char *kHowToLearnAnythingAnswer = "134";

namespace content_en {
const HowToLearnAnythingContent &howToLearnAnything();
}
namespace content_es {
const HowToLearnAnythingContent &howToLearnAnything();
}
namespace content_af {
const HowToLearnAnythingContent &howToLearnAnything();
}
namespace content_zu {
const HowToLearnAnythingContent &howToLearnAnything();
}
namespace content_st {
const HowToLearnAnythingContent &howToLearnAnything();
}

inline const HowToLearnAnythingContent &howToLearnAnythingContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const HowToLearnAnythingContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::howToLearnAnything},
        {.code = "es", .value = &content_es::howToLearnAnything},
        {.code = "af", .value = &content_af::howToLearnAnything},
        {.code = "zu", .value = &content_zu::howToLearnAnything},
        {.code = "st", .value = &content_st::howToLearnAnything},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
