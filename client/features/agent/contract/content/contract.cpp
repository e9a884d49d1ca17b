#include "features/agent/contract/content/ContractContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<AgentContract (*)()> kAgentContractByLocale[] = {
    {"en", &content_en::agentContract},
    {"es", &content_es::agentContract},
    {"af", &content_af::agentContract},
    {"zu", &content_zu::agentContract},
    {"st", &content_st::agentContract},
};
constexpr LocaleEntry<const AgentContractScreenContent &(*)()> kAgentContractScreenByLocale[] = {
    {"en", &content_en::agentContractScreen},
    {"es", &content_es::agentContractScreen},
    {"af", &content_af::agentContractScreen},
    {"zu", &content_zu::agentContractScreen},
    {"st", &content_st::agentContractScreen},
};
} // namespace

AgentContract agentContractFor(std::string_view languageCode)
{
    return pickLocale(kAgentContractByLocale, languageCode)();
}

const AgentContractScreenContent &agentContractScreenContentFor(std::string_view languageCode)
{
    return pickLocale(kAgentContractScreenByLocale, languageCode)();
}

} // namespace lumivra
