/*
 * Declares the agent tutorial's own texts, one getter per locale namespace, and a lookup that maps
 * a language code to the matching getter and calls it.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <string_view>

namespace lumivra {

// Texts of the agent portal tutorial that are its own (other steps reuse the
// home's tile texts).
struct AgentTutorialContent {
    // Plain C strings; AgentTutorialSteps turns each one into a QString with QString::fromUtf8.
    const char *welcomeTitle;
    const char *welcomeBody;
    const char *manageAccountTitle;
    const char *manageAccountBody;
    const char *extraResourcesBody;
    const char *settingsTitle;
    const char *settingsBody;
    const char *platinumTitle;
    const char *customizeCodeTitle;
    const char *customizeCodeBody;
};

namespace content_en {
const AgentTutorialContent &agentTutorial();
}
namespace content_es {
const AgentTutorialContent &agentTutorial();
}
namespace content_af {
const AgentTutorialContent &agentTutorial();
}
namespace content_zu {
const AgentTutorialContent &agentTutorial();
}
namespace content_st {
const AgentTutorialContent &agentTutorial();
}

// Declared inline with a function-local static table, so every file that includes this header
// shares one table. Only the chosen locale's getter is called, and pickLocale decides what an
// unlisted code receives.
inline const AgentTutorialContent &agentTutorialContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const AgentTutorialContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::agentTutorial},
        {.code = "es", .value = &content_es::agentTutorial},
        {.code = "af", .value = &content_af::agentTutorial},
        {.code = "zu", .value = &content_zu::agentTutorial},
        {.code = "st", .value = &content_st::agentTutorial},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
