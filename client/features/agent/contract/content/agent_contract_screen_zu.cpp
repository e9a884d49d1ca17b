/*
 * Holds the Zulu wording of the referral agreement screen, read through the "zu" entry of
 * contract.cpp's table; the struct, the member order and the placeholder names match the English
 * file.
 */
#include "features/agent/contract/content/ContractContent.h"

namespace lumivra::content_zu {

namespace {
// stepOf puts {total} inside a joined word ("kwezingu-{total}"), so any value put in its place
// lands directly after the hyphen with no space. The placeholder names must still match those of
// the other locales. Several texts, such as welcomeIntro and signNote, are split across adjacent
// literals that the compiler concatenates, so each piece except the last keeps its trailing space.
constexpr AgentContractScreenContent kScreen = {
    .title = "Isivumelwano Sokudlulisela",
    .testRunNotice = "Usesimweni sokuzama — bhalisa noma ungene nge-akhawunti yangempela ukuze usayine.",
    .signFailed = "Asikwazanga ukusayina isivumelwano: ",
    .stepOf = "Isinyathelo {step} kwezingu-{total}",
    .execute = "Sayina Isivumelwano",
    .continueButton = "Qhubeka",
    .welcome = "Siyakwamukela",
    .welcomeIntro = "Sicela unikeze imininingwane yakho ukuze igcwaliswe esivumelwaneni Sokudlulisela. Lesi "
                    "sivumelwano sisebenza noma ngabe ukuphi — iNdawo Yokusebenza yakho imane nje ibe yizwe "
                    "osichazela ukuthi usebenza kulo.",
    .legalNameLabel = "Igama elisemthethweni",
    .emailLabel = "I-imeyili",
    .phoneLabel = "Ucingo",
    .addressLabel = "Ikheli lendawo",
    .territoryLabel = "Izwe / indawo osebenza kuyo",
    .signTitle = "Sayina Isivumelwano",
    .signSubtitle = "Ukusayina Isivumelwano Sokudlulisela",
    .signLabel = "Bhala igama lakho eliphelele elisemthethweni ukuze usayine",
    .signHint = "Thandiwe Jane Mokoena",
    .signNote = "Ngokusayina, uyavuma ukuthi uzifundile futhi uyavumelana nazo zonke izigaba ezingu-18 "
                "zeSivumelwano Sokudlulisela se-Vey ngqo njengoba ziboniswe.",
    .acknowledge = "Ngizifundile futhi ngiyavumelana nalezi zigaba.",
    .signedTitle = "Isivumelwano Sisayiniwe",
    .signedBody = "Isivumelwano sakho Sokudlulisela se-Vey sesisayiniwe futhi silungele amarekhodi akho.",
    .viewPdf = "Buka / dawuniloda i-PDF",
    .continuePortal = "Qhubekela kuphothali yakho",
    .finishing = "Siqedela ukusetha i-akhawunti yakho…",
    .finishFailed = "Asikwazanga ukuqedela ukusetha i-akhawunti yakho: ",
    .retry = "Zama futhi",
    .needDetails = "Faka igama lakho eliphelele elisemthethweni, i-imeyili nendawo ukuze uqhubeke.",
    .badEmail = "Faka ikheli le-imeyili elivumelekile.",
    .needAcknowledge = "Khetha ibhokisi elingenhla ukuqinisekisa ukuthi uzifundile lezi zigaba.",
    .signatureMismatch = "Ukuze usayine, thayipha igama lakho elisemthethweni ngqo njengoba ulifakile: {name}",
    .tryAgain = "Sicela uzame futhi.",
};
} // namespace

// Hands out the static table by reference, so every caller sees the same object for the life of
// the program.
const AgentContractScreenContent &agentContractScreen()
{
    return kScreen;
}

} // namespace lumivra::content_zu
