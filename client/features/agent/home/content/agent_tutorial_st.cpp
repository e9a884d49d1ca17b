/*
 * Provides the Sesotho agent-portal tutorial texts as one compile-time AgentTutorialContent table,
 * reached through agentTutorial() in namespace content_st. The function also exists in content_af,
 * content_en, content_es and content_zu, so which table a caller gets depends only on the
 * namespace it names.
 */
#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_st {

namespace {
// Designated initializers here must keep AgentTutorialContent's member order. Members not listed
// take their default member initializer or are value-initialized.
constexpr AgentTutorialContent kContent = {
    .welcomeTitle = "Rea o amohela phothaleng ya hao ya Moemedi!",
    .welcomeBody = "Tsohle tseo o di hlokang ho arolelana Vey le ho latela khomishene ya hao di mona.",
    .manageAccountTitle = "Laola akhaonte",
    .manageAccountBody = "Boloka dintlha tsa hao tsa banka le tsa lekgetho mona. Jarolla foromo ya hao ya lekgetho, e tlatse mme o e kgutlise ho tswa skrineng sena hore re tle re o lefe khomishene.",
    .extraResourcesBody = "Etsa karete ya kgwebo le phousetara tsa hao tse nang le lebitso la hao, khoutu ya moemedi le dintlha tsa ho ikopanya.",
    .settingsTitle = "Disetting",
    .settingsBody = "Tobetsa letshwao la gere neng kapa neng ho fetola puo kapa phasewete, kapa ho laola akhaonte ya hao.",
    .platinumTitle = "O notlolotse dikarolo tsa Platinamo!",
    .customizeCodeTitle = "Fetola khoutu ya hao ya moemedi",
    .customizeCodeBody = "Bula Laola akhaonte ho fetola khoutu ya hao ya moemedi: ke khoutu eo batho ba e kenyang ha ba ingodisa ka wena, kahoo e etse hore e hopolehe habonolo.",
};
} // namespace

// Gives out a reference to the static constexpr table, which stays valid for the program's
// lifetime.
const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_st
