#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_zu {

namespace {
constexpr AgentTutorialContent kContent = {
    "Siyakwamukela kuphothali yakho yoMenzeli!",
    "Konke okudingayo ukuze wabelane ngeVey futhi ulandelele ikhomishini yakho kulapha.",
    "Phatha i-akhawunti",
    "Gcina imininingwane yakho yebhange neyentela lapha. Landa ifomu lakho lentela, uligcwalise bese ulibuyisela kusukela kulesi sikrini ukuze sikwazi ukukhokha ikhomishini yakho.",
    "Yakha ikhadi lebhizinisi nephosta okwakho okunegama lakho, ikhodi yomenzeli nemininingwane yokuxhumana.",
    "Izilungiselelo",
    "Thepha isithonjana segiya noma nini ukuze ushintshe ulimi noma iphasiwedi, noma uphathe i-akhawunti yakho.",
    "Uvule izici zePlatinum!",
    "Shintsha ikhodi yakho yomenzeli",
    "Vula u-Phatha i-akhawunti ukuze uhlele ikhodi yakho yomenzeli: yikhodi abantu abayifakayo lapho bebhalisa ngawe, ngakho yenze kube lula ukuyikhumbula.",
};
} // namespace

const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_zu
