#pragma once

#include "agreement/AgentAgreement.h"

#include <string_view>

namespace lumivra {

// Texts of the agreement screen; placeholders "{step}" and "{total}" in `stepOf`.
struct AgentContractScreenContent {
    const char *title;
    const char *testRunNotice;
    const char *signFailed;
    const char *stepOf;
    const char *execute;
    const char *continueButton;
    const char *welcome;
    const char *welcomeIntro;
    const char *legalNameLabel;
    const char *emailLabel;
    const char *phoneLabel;
    const char *addressLabel;
    const char *territoryLabel;
    const char *signTitle;
    const char *signSubtitle;
    const char *signLabel;
    const char *signHint;
    const char *signNote;
    const char *acknowledge;
    const char *signedTitle;
    const char *signedBody;
    const char *viewPdf;
    const char *continuePortal;
    const char *finishing;
    const char *finishFailed;
    const char *retry;
    // Why the main button is disabled; "{name}" in `signatureMismatch` is the legal name.
    const char *needDetails;
    const char *badEmail;
    const char *needAcknowledge;
    const char *signatureMismatch;
    // After "Could not sign the agreement: " when the server gave no reason.
    const char *tryAgain;
};

const AgentContractScreenContent &agentContractScreenContentFor(std::string_view languageCode);

namespace content_en {
const AgentContractScreenContent &agentContractScreen();
} // namespace content_en
namespace content_es {
const AgentContractScreenContent &agentContractScreen();
} // namespace content_es
namespace content_af {
const AgentContractScreenContent &agentContractScreen();
} // namespace content_af

namespace content_zu {
const AgentContractScreenContent &agentContractScreen();
} // namespace content_zu

namespace content_st {
const AgentContractScreenContent &agentContractScreen();
} // namespace content_st

} // namespace lumivra
