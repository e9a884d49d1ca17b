/*
 * Maps a language code to the agreement and to the screen texts of one of five locales; each table
 * pairs a code with the function that builds or returns that locale's content.
 */
#include "features/agent/contract/content/ContractContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
// The table holds function pointers rather than values, so only the picked locale's agreement is
// built, by the call that follows the lookup.
constexpr LocaleEntry<AgentContract (*)()> kAgentContractByLocale[] = {
    {.code = "en", .value = &content_en::agentContract},
    {.code = "es", .value = &content_es::agentContract},
    {.code = "af", .value = &content_af::agentContract},
    {.code = "zu", .value = &content_zu::agentContract},
    {.code = "st", .value = &content_st::agentContract},
};
constexpr LocaleEntry<const AgentContractScreenContent &(*)()> kAgentContractScreenByLocale[] = {
    {.code = "en", .value = &content_en::agentContractScreen},
    {.code = "es", .value = &content_es::agentContractScreen},
    {.code = "af", .value = &content_af::agentContractScreen},
    {.code = "zu", .value = &content_zu::agentContractScreen},
    {.code = "st", .value = &content_st::agentContractScreen},
};
} // namespace

// Returns the agreement by value; the entry an unlisted code receives is decided by pickLocale.
AgentContract agentContractFor(std::string_view languageCode)
{
    return pickLocale(kAgentContractByLocale, languageCode)();
}

const AgentContractScreenContent &agentContractScreenContentFor(std::string_view languageCode)
{
    return pickLocale(kAgentContractScreenByLocale, languageCode)();
}

} // namespace lumivra
