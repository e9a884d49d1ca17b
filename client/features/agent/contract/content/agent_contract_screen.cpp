/*
 * Maps each supported language code to the getter for its texts; agentContractScreenContentFor
 * lets pickLocale choose the entry, then calls it.
 */
#include "features/agent/contract/content/ContractContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
// Each entry pairs a code with a getter function.
constexpr LocaleEntry<const AgentContractScreenContent &(*)()> kAgentContractScreenByLocale[] = {
    {.code = "en", .value = &content_en::agentContractScreen},
    {.code = "es", .value = &content_es::agentContractScreen},
    {.code = "af", .value = &content_af::agentContractScreen},
    {.code = "zu", .value = &content_zu::agentContractScreen},
    {.code = "st", .value = &content_st::agentContractScreen},
};
} // namespace

const AgentContractScreenContent &agentContractScreenContentFor(std::string_view languageCode)
{
    return pickLocale(kAgentContractScreenByLocale, languageCode)();
}

} // namespace lumivra
