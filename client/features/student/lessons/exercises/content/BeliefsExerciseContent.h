#pragma once

#include "features/shared/content/LocaleTable.h"

#include <array>
#include <string_view>

namespace lumivra {

// The two thoughts of step 1; the growth thought is the right one.
struct MindsetThought {
    const char *thought;
    const char *verdict; // shown once the card is chosen
};

// Texts of the beliefs exercise, step by step.
struct BeliefsExerciseContent {
    const char *title;
    std::array<const char *, 4> stepNames;
    // step 0: the house parts and the three answers, in the order that matches them
    const char *structureIntro;
    std::array<const char *, 3> houseParts;  // "The Foundation", "The Walls", "The Roof"
    std::array<const char *, 3> houseAnswers; // "Past Experiences", "Affirmations", "Expectations"
    const char *notQuite;
    // step 1
    const char *foundationQuestion;
    MindsetThought fixedThought;
    MindsetThought growthThought;
    // step 2: the message by tree size: just planted, growing, strong, harvest
    const char *roofQuestion;
    const char *yearsWord;
    std::array<const char *, 4> treeMessages;
    // step 3: labels in the order past experience, affirmation, expectation
    const char *buildIntro;
    std::array<const char *, 3> buildLabels;
    const char *savingLabel;
    const char *savedMessage;
    const char *firstBeliefTitle; // the journal entry the exercise writes
};

namespace content_en {
const BeliefsExerciseContent &beliefsExercise();
}
namespace content_es {
const BeliefsExerciseContent &beliefsExercise();
}
namespace content_af {
const BeliefsExerciseContent &beliefsExercise();
}
namespace content_zu {
const BeliefsExerciseContent &beliefsExercise();
}
namespace content_st {
const BeliefsExerciseContent &beliefsExercise();
}

inline const BeliefsExerciseContent &beliefsExerciseContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const BeliefsExerciseContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::beliefsExercise},
        {.code = "es", .value = &content_es::beliefsExercise},
        {.code = "af", .value = &content_af::beliefsExercise},
        {.code = "zu", .value = &content_zu::beliefsExercise},
        {.code = "st", .value = &content_st::beliefsExercise},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
