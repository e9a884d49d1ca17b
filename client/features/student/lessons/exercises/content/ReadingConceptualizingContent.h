/*
 * Holds the texts of the reading-and-conceptualizing exercise and picks one language's set by
 * code. ReadingConceptualizingExercise reads stepNames by step number and the per-step fields in
 * its step switch. The `quiz` span drives both the quiz step's questions and the count that
 * canAdvance demands as answered. The lookup function maps a language code to a content function
 * through pickLocale and calls it.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <array>
#include <span>
#include <string_view>

namespace lumivra {

struct QuizQuestionContent {
    const char *question;
    // Passed on as the question's answer buttons in this order.
    std::span<const char *const> options;
    // Counts into `options` from 0 and marks the option drawn as correct.
    int correctIndex;
};

// Texts of the reading-and-conceptualizing exercise, step by step.
struct ReadingConceptualizingContent {
    const char *title;
    // Indexed by the current step, so it needs one name per step the exercise shows.
    std::array<const char *, 5> stepNames;
    const char *seeWordsIntro;        // step 0
    const char *sentence;             // the practice sentence of steps 0 to 2
    const char *blurryNote;
    const char *innerVoiceIntro;      // step 1
    const char *trySaying;
    const char *missNote;
    const char *mindVideoIntro;       // step 2
    const char *thinkAgain;
    // Each entry becomes one bulleted line under `thinkAgain`.
    std::array<const char *, 4> videoQuestions;
    const char *storyIntro;           // step 3
    const char *story;
    const char *storyNote;
    // Every element adds one locked question, and all of them must be answered to pass step 4.
    std::span<const QuizQuestionContent> quiz; // step 4
};

namespace content_en {
const ReadingConceptualizingContent &readingConceptualizing();
}
namespace content_es {
const ReadingConceptualizingContent &readingConceptualizing();
}
namespace content_af {
const ReadingConceptualizingContent &readingConceptualizing();
}
namespace content_zu {
const ReadingConceptualizingContent &readingConceptualizing();
}
namespace content_st {
const ReadingConceptualizingContent &readingConceptualizing();
}

inline const ReadingConceptualizingContent &readingConceptualizingContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const ReadingConceptualizingContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::readingConceptualizing},
        {.code = "es", .value = &content_es::readingConceptualizing},
        {.code = "af", .value = &content_af::readingConceptualizing},
        {.code = "zu", .value = &content_zu::readingConceptualizing},
        {.code = "st", .value = &content_st::readingConceptualizing},
    };
    // Calls the function that pickLocale chose for the code.
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
