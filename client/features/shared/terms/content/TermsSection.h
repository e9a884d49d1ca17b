#pragma once

#include <span>
#include <string_view>

namespace lumivra {

// One section of a legal text: a title, its paragraphs and its bullet points
// (either list may be empty).
struct TermsSection {
    const char *title;
    std::span<const char *const> paragraphs;
    std::span<const char *const> bullets;
};

// The terms of the roles that sign up with terms, in one language.
struct RoleTermsContent {
    std::span<const TermsSection> student;
    std::span<const TermsSection> teacher;
    std::span<const TermsSection> parent;
    std::span<const TermsSection> school;
};

const RoleTermsContent &roleTermsContentFor(std::string_view languageCode);

// The terms a role accepts at sign-up, keyed by the role's stored name
// ("student", "teacher", "parent", "school"); empty for agents, administrators
// and unknown roles. English when the language has none.
std::span<const TermsSection> termsSectionsForRole(std::string_view roleName, std::string_view languageCode);

namespace content_en {
const RoleTermsContent &roleTerms();
}
namespace content_es {
const RoleTermsContent &roleTerms();
}
namespace content_af {
const RoleTermsContent &roleTerms();
}
namespace content_zu {
const RoleTermsContent &roleTerms();
}
namespace content_st {
const RoleTermsContent &roleTerms();
}

} // namespace lumivra
