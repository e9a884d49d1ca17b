#pragma once

#include <span>
#include <string_view>

// The referral agreement that agents sign: read step by step in the client and
// rendered into the signed PDF by the server, so both show the same words.
// Plain data without Qt, shared by the client's content and the server.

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

// The words of the signed PDF around the agreement; "{page}" and "{pages}" in
// `pageOf`.
struct AgreementPdfTexts {
    const char *title;
    const char *signerHeading;
    const char *legalName;
    const char *email;
    const char *phone;
    const char *address;
    const char *territory;
    const char *signatureHeading;
    const char *signature;
    const char *signedOn;
    const char *documentId;
    const char *electronicNote;
    const char *pageOf;
};

const AgreementPdfTexts &agreementPdfTextsFor(std::string_view languageCode);

namespace content_en {
AgentContract agentContract();
const AgreementPdfTexts &agreementPdfTexts();
} // namespace content_en
namespace content_es {
AgentContract agentContract();
const AgreementPdfTexts &agreementPdfTexts();
} // namespace content_es
namespace content_af {
AgentContract agentContract();
const AgreementPdfTexts &agreementPdfTexts();
} // namespace content_af
namespace content_zu {
AgentContract agentContract();
const AgreementPdfTexts &agreementPdfTexts();
} // namespace content_zu
namespace content_st {
AgentContract agentContract();
const AgreementPdfTexts &agreementPdfTexts();
} // namespace content_st

} // namespace lumivra
