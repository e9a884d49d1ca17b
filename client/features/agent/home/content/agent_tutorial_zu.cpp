/*
 * Provides the Zulu agent-portal tutorial texts as one compile-time AgentTutorialContent table,
 * reached through agentTutorial() in namespace content_zu. Matching functions in content_af,
 * content_en, content_es and content_st hold the other languages, and the namespace named at the
 * call site chooses between them.
 */
#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_zu {

namespace {
// Member order follows the struct's declaration, which designated initializers require. Any member
// not set here keeps its default or is value-initialized.
constexpr AgentTutorialContent kContent = {
    .welcomeTitle = "Siyakwamukela kuphothali yakho yoMenzeli!",
    .welcomeBody = "Konke okudingayo ukuze wabelane ngeVey futhi ulandelele ikhomishini yakho kulapha.",
    .manageAccountTitle = "Phatha i-akhawunti",
    .manageAccountBody = "Gcina imininingwane yakho yebhange neyentela lapha. Landa ifomu lakho lentela, uligcwalise bese ulibuyisela kusukela kulesi sikrini ukuze sikwazi ukukhokha ikhomishini yakho.",
    .extraResourcesBody = "Yakha ikhadi lebhizinisi nephosta okwakho okunegama lakho, ikhodi yomenzeli nemininingwane yokuxhumana.",
    .settingsTitle = "Izilungiselelo",
    .settingsBody = "Thepha isithonjana segiya noma nini ukuze ushintshe ulimi noma iphasiwedi, noma uphathe i-akhawunti yakho.",
    .platinumTitle = "Uvule izici zePlatinum!",
    .customizeCodeTitle = "Shintsha ikhodi yakho yomenzeli",
    .customizeCodeBody = "Vula u-Phatha i-akhawunti ukuze uhlele ikhodi yakho yomenzeli: yikhodi abantu abayifakayo lapho bebhalisa ngawe, ngakho yenze kube lula ukuyikhumbula.",
};
} // namespace

// Returns the static constexpr table by reference, valid for the whole program.
const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_zu
