#pragma once

#include <array>
#include <span>
#include <string_view>

namespace lumivra {

// A small table on the become-agent page: a header row and body rows.
struct BecomeAgentDataTableContent {
    std::array<const char *, 3> header;
    std::span<const std::array<const char *, 3>> rows;
};

// One numbered step; the optional parts are null or empty when unused.
struct BecomeAgentStepContent {
    int number;
    const char *title;
    const char *body;
    std::span<const char *const> bullets;
    const char *closingLine = nullptr;
    const BecomeAgentDataTableContent *table = nullptr;
    const char *footnote = nullptr;
    const char *noteLead = nullptr; // bold lead-in of the highlighted note
    const char *noteText = nullptr;
};

struct BecomeAgentBenefitGroupContent {
    const char *name;
    std::span<const char *const> lines;
};

// Texts of the become-agent page. Placeholder "{role}" in
// `alreadyAgentOtherBody` and `sameAccountBody`.
struct BecomeAgentContent {
    const char *title;
    const char *subtitle;
    const char *introBody;
    const char *whatAgentDoesHeading;
    const char *whatAgentDoesBody;
    const char *stepsHeading;
    std::span<const BecomeAgentStepContent> steps;
    const char *benefitsTitle;
    std::span<const BecomeAgentBenefitGroupContent> benefitGroups;
    const char *alreadyAgentTitle;
    const char *alreadyAgentAgentBody;
    const char *alreadyAgentOtherBody;
    const char *goToAgentPortal;
    const char *sameAccountTitle;
    const char *sameAccountBody;
    const char *sameAccountButton;
    const char *signUpLabel;
    const char *footer;
};

const BecomeAgentContent &becomeAgentContentFor(std::string_view languageCode);

namespace content_en {
const BecomeAgentContent &becomeAgent();
}
namespace content_es {
const BecomeAgentContent &becomeAgent();
}
namespace content_af {
const BecomeAgentContent &becomeAgent();
}
namespace content_zu {
const BecomeAgentContent &becomeAgent();
}
namespace content_st {
const BecomeAgentContent &becomeAgent();
}

} // namespace lumivra
