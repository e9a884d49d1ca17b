#pragma once

#include <span>
#include <string_view>

namespace lumivra {

// One numbered section of the referral agreement.
struct ContractSection {
    const char *title;
    std::span<const char *const> paragraphs;
    std::span<const char *const> bullets;
};

// One reading step of the agreement screen.
struct ContractStep {
    const char *title;
    std::span<const ContractSection> sections;
};

using AgentContract = std::span<const ContractStep>;

// The referral agreement in a language (English when the language has none).
AgentContract agentContractFor(std::string_view languageCode);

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
};

const AgentContractScreenContent &agentContractScreenContentFor(std::string_view languageCode);

namespace content_en {
AgentContract agentContract();
const AgentContractScreenContent &agentContractScreen();
} // namespace content_en
namespace content_es {
AgentContract agentContract();
const AgentContractScreenContent &agentContractScreen();
} // namespace content_es
namespace content_af {
AgentContract agentContract();
const AgentContractScreenContent &agentContractScreen();
} // namespace content_af

namespace content_zu {
AgentContract agentContract();
const AgentContractScreenContent &agentContractScreen();
} // namespace content_zu

namespace content_st {
AgentContract agentContract();
const AgentContractScreenContent &agentContractScreen();
} // namespace content_st

} // namespace lumivra
