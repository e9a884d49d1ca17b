/*
 * Afrikaans texts for the agreement screen, held in one constant. The designated initialisers must
 * follow the field order of AgentContractScreenContent. refresh() replaces "{step}" and "{total}"
 * in stepOf and "{name}" in signatureMismatch. signFailed and finishFailed end with ": " because
 * execute and refreshSignedView append the reason straight after them.
 */
#include "features/agent/contract/content/ContractContent.h"

namespace lumivra::content_af {

namespace {
constexpr AgentContractScreenContent kScreen = {
    .title = "Verwysingsooreenkoms",
    .testRunNotice = "Jy is in toetslopie-modus – registreer of teken in met 'n regte rekening om te onderteken.",
    .signFailed = "Kon nie die ooreenkoms onderteken nie: ",
    .stepOf = "Stap {step} van {total}",
    .execute = "Voltrek ooreenkoms",
    .continueButton = "Gaan voort",
    .welcome = "Welkom",
    .welcomeIntro = "Verskaf asseblief jou besonderhede om die Verwysingsooreenkoms in te vul. Hierdie ooreenkoms geld "
                    "waar jy ook al is – jou Gebied is eenvoudig die land wat jy vir ons sê jy van werk.",
    .legalNameLabel = "Wettige naam",
    .emailLabel = "E-pos",
    .phoneLabel = "Telefoon",
    .addressLabel = "Fisiese adres",
    .territoryLabel = "Land of gebied van waar jy werk",
    .signTitle = "Onderteken ooreenkoms",
    .signSubtitle = "Voltrekking van die Verwysingsooreenkoms",
    .signLabel = "Tik jou volle wettige naam om te onderteken",
    .signHint = "Thandiwe Jane Mokoena",
    .signNote = "Deur te onderteken, erken jy dat jy al 18 artikels van die Vey-verwysingsooreenkoms presies soos "
                "aangebied, gelees het en daarmee instem.",
    .acknowledge = "Ek het hierdie artikels gelees en stem daarmee in.",
    .signedTitle = "Ooreenkoms onderteken",
    .signedBody = "Jou Vey-verwysingsooreenkoms is nou voltrek en gereed vir jou rekords.",
    .viewPdf = "Bekyk / laai PDF af",
    .continuePortal = "Gaan voort na jou portaal",
    .finishing = "Jou rekening word klaar opgestel…",
    .finishFailed = "Kon nie klaarmaak met die opstel van jou rekening nie: ",
    .retry = "Probeer weer",
    .needDetails = "Vul jou volle wettige naam, e-pos en gebied in om voort te gaan.",
    .badEmail = "Tik 'n geldige e-posadres in.",
    .needAcknowledge = "Merk die blokkie hierbo om te bevestig dat jy hierdie artikels gelees het.",
    .signatureMismatch = "Om te onderteken, tik jou wettige naam presies soos jy dit ingevul het: {name}",
    .tryAgain = "Probeer asseblief weer.",
};
} // namespace

// kScreen has static storage, so the returned reference stays valid for the whole program, which
// texts() and its callers rely on.
const AgentContractScreenContent &agentContractScreen()
{
    return kScreen;
}

} // namespace lumivra::content_af
