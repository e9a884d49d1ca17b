/*
 * Provides the Afrikaans agent-portal tutorial texts as one compile-time AgentTutorialContent
 * table, reached through agentTutorial() in namespace content_af. The same function name is
 * defined again in content_en, content_es, content_st and content_zu, so a caller chooses the
 * language by qualifying the call with the namespace.
 */
#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_af {

namespace {
// Designated initializers must follow the member order declared in AgentTutorialContent. Any
// member not named here keeps its default member initializer or is value-initialized.
constexpr AgentTutorialContent kContent = {
    .welcomeTitle = "Welkom by jou Agentportaal!",
    .welcomeBody = "Alles wat jy nodig het om Vey te deel en jou kommissie te volg, is hier.",
    .manageAccountTitle = "Bestuur rekening",
    .manageAccountBody = "Hou jou bank- en belastingbesonderhede hier. Laai jou belastingvorm af, vul dit in en stuur dit van hierdie skerm terug sodat ons jou kommissie kan betaal.",
    .extraResourcesBody = "Skep 'n persoonlike besigheidskaartjie en plakkaat met jou naam, agentkode en kontakbesonderhede.",
    .settingsTitle = "Instellings",
    .settingsBody = "Tik enige tyd op die rat-ikoon om jou taal of wagwoord te verander, of om jou rekening te bestuur.",
    .platinumTitle = "Jy het Platinum-funksies ontsluit!",
    .customizeCodeTitle = "Pas jou agentkode aan",
    .customizeCodeBody = "Maak Bestuur rekening oop om jou agentkode te wysig: dit is die kode wat mense intik wanneer hulle deur jou registreer, so maak dit maklik om te onthou.",
};
} // namespace

// Returns a reference to the static constexpr table, so the reference stays valid for the whole
// program.
const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_af
