/*
 * Holds the Sesotho text of the XP explainer in one constexpr XpInfoContent and exposes it through
 * content_st::xpInfo as a const reference to that single constant.
 */
#include "features/student/home/content/XpInfoContent.h"

namespace lumivra::content_st {

namespace {
// Designated initialisers have to list members in XpInfoContent's declaration order. A member left
// out here is initialised from its default rather than reported as missing.
constexpr XpInfoContent kContent = {
    .title = "XP ke eng?",
    .whatIsIt = "Ke tjhelete ya papadi ya Lumivra, molekane wa app ena. Fapanyetsana XP eo o e fumaneng ka nako ya ho "
                "bapala ka sekgahla sa XP tse 4 ka motsotso.",
    .howHeading = "O e fumana jwang?",
    .howText = "O fumana XP ka ho ithuta. Qeta thuto lekgetlo la pele, phethela teko ya thuto (moputso wa hang feela "
               "bakeng sa teko ka nngwe), kenya mabaka Bukaneng ya Ditumelo le mantswe ho Moahi wa Mantswe. "
               "Matitjhere a hao le batswadi ba hao le bona ba ka o fa XP bakeng sa mosebetsi o motle, boiteko le "
               "boitshwaro bo botle.",
    .rulesHeading = "Mekgwa ya ho fumana XP",
    .rules = {
              "+10 XP — ho qeta thuto lekgetlo la pele",
              "+5 XP — ho phethela teko ya thuto (hang feela)",
              "+3 XP — ho kenya lebaka Bukaneng ya Ditumelo",
              "+5 XP — ho kenya lentswe ho Moahi wa Mantswe",
              "Hape le eng kapa eng eo titjhere kapa motswadi wa hao a o fang yona!"},
    .gotIt = "Ke utlwisisa",
};
} // namespace

// Each call yields the same object, and no work is done per call.
const XpInfoContent &xpInfo()
{
    return kContent;
}

} // namespace lumivra::content_st
