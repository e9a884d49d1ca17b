/*
 * Looks up a language code in one fixed table and calls that row's getters for the contract or the
 * PDF wording. When no code matches, the first row is used, so both lookups share the same
 * fall-back.
 */
#include "agreement/AgentAgreement.h"

namespace lumivra {

namespace {

struct Language {
    std::string_view code;
    AgentContract (*contract)();
    const AgreementPdfTexts &(*pdfTexts)();
};

// English first: the fall-back for any other code.
constexpr Language kLanguages[] = {
    {"en", &content_en::agentContract, &content_en::agreementPdfTexts},
    {"es", &content_es::agentContract, &content_es::agreementPdfTexts},
    {"af", &content_af::agentContract, &content_af::agreementPdfTexts},
    {"zu", &content_zu::agentContract, &content_zu::agreementPdfTexts},
    {"st", &content_st::agentContract, &content_st::agreementPdfTexts},
};

// Matching is exact and case-sensitive on the whole code, so "EN" or "en-ZA" match no row and get
// the first one.
const Language &languageFor(std::string_view code)
{
    for (const Language &language : kLanguages) {
        if (language.code == code) {
            return language;
        }
    }
    return kLanguages[0];
}

} // namespace

AgentContract agentContractFor(std::string_view languageCode) { return languageFor(languageCode).contract(); }

const AgreementPdfTexts &agreementPdfTextsFor(std::string_view languageCode)
{
    return languageFor(languageCode).pdfTexts();
}

} // namespace lumivra
