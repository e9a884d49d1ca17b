/*
 * Holds the Sesotho wording of the referral agreement screen as a compile-time table, reached
 * through the "st" entry of contract.cpp's locale table.
 */
#include "features/agent/contract/content/ContractContent.h"

namespace lumivra::content_st {

namespace {
// The section count in signNote is written out as 18 in the text of every locale rather than taken
// from the agreement, so a change in the number of sections has to be edited by hand in each file.
// welcomeIntro and signNote are made of adjacent string literals, which the compiler joins into
// one; the line breaks carry no meaning, so each piece keeps its own trailing space.
constexpr AgentContractScreenContent kScreen = {
    .title = "Tumellano ya ho Romela",
    .testRunNotice = "O mokgweng wa teko — ingodise kapa o kene ka akhaonto ya nnete ho saena.",
    .signFailed = "Ha re a kgona ho saena tumellano: ",
    .stepOf = "Mohato wa {step} ho tse {total}",
    .execute = "Saena Tumellano",
    .continueButton = "Tswela pele",
    .welcome = "Re a o amohela",
    .welcomeIntro = "Ka kopo fana ka dintlha tsa hao hore di kenngwe Tumellanong ya ho Romela. Tumellano ena e "
                    "sebetsa hohle moo o leng teng — Sebaka sa hao sa Tshebetso ke naha feela eo o re bolellang "
                    "hore o sebetsa ho yona.",
    .legalNameLabel = "Lebitso la semolao",
    .emailLabel = "Imeile",
    .phoneLabel = "Founu",
    .addressLabel = "Aterese ya bodulo",
    .territoryLabel = "Naha / sebaka seo o sebetsang ho sona",
    .signTitle = "Saena Tumellano",
    .signSubtitle = "Ho saena Tumellano ya ho Romela",
    .signLabel = "Ngola lebitso la hao le feletseng la semolao ho saena",
    .signHint = "Thandiwe Jane Mokoena",
    .signNote = "Ka ho saena, o dumela hore o badile mme o dumellana le dikarolo tsohle tse 18 tsa Tumellano ya "
                "ho Romela ya Vey hantle jwalo ka ha di hlahisitswe.",
    .acknowledge = "Ke badile mme ke dumellana le dikarolo tsena.",
    .signedTitle = "Tumellano e Saennwe",
    .signedBody = "Tumellano ya hao ya ho Romela ya Vey e se e saennwe mme e loketse direkoto tsa hao.",
    .viewPdf = "Sheba / jarolla PDF",
    .continuePortal = "Tswela pele ho potale ya hao",
    .finishing = "Re qetela ho lokisa akhaonto ya hao…",
    .finishFailed = "Ha re a kgona ho qetela ho lokisa akhaonto ya hao: ",
    .retry = "Leka hape",
    .needDetails = "Kenya lebitso la hao le feletseng la semolao, imeile le sebaka ho tswela pele.",
    .badEmail = "Kenya aterese ya imeile e nepahetseng.",
    .needAcknowledge = "Tshwaya lebokose le ka hodimo ho netefatsa hore o badile dikarolo tsena.",
    .signatureMismatch = "Ho saena, thaepa lebitso la hao la semolao hantle jwalo ka ha o le kentse: {name}",
    .tryAgain = "Ka kopo leka hape.",
};
} // namespace

// Returns the one table by reference; no copy is made and nothing is built per call.
const AgentContractScreenContent &agentContractScreen()
{
    return kScreen;
}

} // namespace lumivra::content_st
