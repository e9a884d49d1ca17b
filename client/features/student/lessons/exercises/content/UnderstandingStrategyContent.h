#pragma once

#include "features/shared/content/LocaleTable.h"

#include <array>
#include <string_view>

namespace lumivra {

// Texts of the understanding-strategy exercise, step by step. The demo word
// is what step 0 accepts (trimmed, any case); `labelWord` is the same word as
// the label of step 5.
struct UnderstandingStrategyContent {
    const char *title;
    std::array<const char *, 8> stepNames;
    // step 0
    const char *identifyText;
    const char *wordLabel;
    const char *wordHint;
    const char *wordError;
    const char *demoWord;
    // step 1
    const char *meaningText;
    const char *meaningQuestion;
    // step 2
    const char *exampleText;
    const char *exampleHint;
    // steps 3 to 6; "{example}" in `pictureText` is the student's example as typed
    const char *pictureText;
    const char *emotionText;
    const char *seeItText;
    const char *labelWord;
    const char *hearItText;
    // step 7
    const char *doneText;
    const char *doneSubtext;
    const char *doneButton;
};

namespace content_en {
const UnderstandingStrategyContent &understandingStrategy();
}
namespace content_es {
const UnderstandingStrategyContent &understandingStrategy();
}
namespace content_af {
const UnderstandingStrategyContent &understandingStrategy();
}
namespace content_zu {
const UnderstandingStrategyContent &understandingStrategy();
}
namespace content_st {
const UnderstandingStrategyContent &understandingStrategy();
}

inline const UnderstandingStrategyContent &understandingStrategyContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const UnderstandingStrategyContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::understandingStrategy},
        {.code = "es", .value = &content_es::understandingStrategy},
        {.code = "af", .value = &content_af::understandingStrategy},
        {.code = "zu", .value = &content_zu::understandingStrategy},
        {.code = "st", .value = &content_st::understandingStrategy},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
