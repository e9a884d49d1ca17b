#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_af {

namespace {
constexpr AgentTutorialContent kContent = {
    "Welkom by jou Agentportaal!",
    "Alles wat jy nodig het om Vey te deel en jou kommissie te volg, is hier.",
    "Bestuur rekening",
    "Hou jou bank- en belastingbesonderhede hier. Laai jou belastingvorm af, vul dit in en stuur dit van hierdie skerm terug sodat ons jou kommissie kan betaal.",
    "Skep 'n persoonlike besigheidskaartjie en plakkaat met jou naam, agentkode en kontakbesonderhede.",
    "Instellings",
    "Tik enige tyd op die rat-ikoon om jou taal of wagwoord te verander, of om jou rekening te bestuur.",
    "Jy het Platinum-funksies ontsluit!",
    "Pas jou agentkode aan",
    "Maak Bestuur rekening oop om jou agentkode te wysig: dit is die kode wat mense intik wanneer hulle deur jou registreer, so maak dit maklik om te onthou.",
};
} // namespace

const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_af
