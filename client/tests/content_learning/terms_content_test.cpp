/*
 * Checks the English terms-of-use sections for each role. Each role must start with its fixed
 * titles in order and then have either exactly those or more. Every title within a role must be
 * unique, and each section needs paragraph or bullet text, every piece longer than five bytes. A
 * second test pins bullet counts, the empty result for roles without terms, and the English
 * fallback for an unknown language.
 */
#include "features/shared/terms/content/TermsSection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace lumivra;

// Expected start of one role's terms, checked against termsSectionsForRole for that role in
// English.
struct RoleCase {
    const char *role;
    std::vector<std::string> leadingTitles; // the titles fixed for the role, in order
    bool exactCount;                        // no further sections allowed
    const char *firstParagraph;             // fixed first paragraph, or null
};

TEST(RoleTerms, EachRoleStartsWithItsFixedTitlesAndHasNoEmptyText)
{
    // Teacher titles include both 5. Communication and 5. Communication (continued); these are
    // distinct strings, so the per-role uniqueness check still passes.
    const std::vector<RoleCase> cases = {
        {"student",
         {"Student Terms of Use", "1. About Vey", "2. Who Can Use Vey", "3. Your Account & Privacy",
          "4. Using the Platform", "5. Billing (for students)"},
         false, nullptr},
        {"teacher",
         {"Teacher Acceptable Use Policy (AUP) — Lumivra", "1. Purpose", "2. Professional Use", "3. Account Security",
          "4. Handling Student Data", "5. Communication", "5. Communication (continued)", "6. Content Conduct",
          "7. Safety & Reporting", "8. Restrictions"},
         false, nullptr},
        {"parent",
         {"Lumivra (Vey) — Parent Terms and Conditions", "1. About Vey", "2. Eligibility", "3. Billing",
          "Privacy Policy", "4. Data Usage", "Acknowledgment"},
         true, "Effective Date: January 19, 2026"},
        {"school",
         {"Lumivra (Vey) — School Subscription Terms & Conditions", "2. Definitions", "3. Eligibility & Access",
          "4. Responsibilities of the School", "5. Parent/Guardian Consent", "6. Data Privacy & Child Protection"},
         false, "1. INTRODUCTION"},
    };
    for (const RoleCase &c : cases) {
        const auto sections = termsSectionsForRole(c.role, "en");
        // With exactCount the role has only its fixed sections; otherwise it must have at least
        // one more after them.
        if (c.exactCount) {
            ASSERT_EQ(sections.size(), c.leadingTitles.size()) << c.role;
        } else {
            ASSERT_GT(sections.size(), c.leadingTitles.size()) << c.role << " has further numbered sections";
        }
        for (std::size_t i = 0; i < c.leadingTitles.size(); ++i)
            EXPECT_EQ(sections[i].title, c.leadingTitles[i]) << c.role;
        if (c.firstParagraph) {
            // Only the first paragraph of the first section is compared.
            EXPECT_STREQ(sections[0].paragraphs[0], c.firstParagraph) << c.role;
        }
        std::set<std::string> titles;
        for (const TermsSection &section : sections) {
            EXPECT_TRUE(titles.insert(section.title).second) << c.role << ": " << section.title;
            // A section may have only paragraphs or only bullets, but not neither.
            EXPECT_FALSE(section.paragraphs.empty() && section.bullets.empty()) << section.title;
            for (const char *text : section.paragraphs)
                EXPECT_GT(std::strlen(text), 5u) << section.title;
            for (const char *text : section.bullets)
                EXPECT_GT(std::strlen(text), 5u) << section.title;
        }
    }
}

TEST(RoleTerms, FixedBulletsAndRolesWithoutTerms)
{
    // Index 2 is 2. Eligibility for parents, with exactly two bullets, and 2. Who Can Use Vey for
    // students, with at least three.
    EXPECT_EQ(termsSectionsForRole("parent", "en")[2].bullets.size(), 2u);
    EXPECT_GE(termsSectionsForRole("student", "en")[2].bullets.size(), 3u);
    // Roles without terms get an empty list rather than another role's terms.
    EXPECT_TRUE(termsSectionsForRole("agent", "en").empty());
    EXPECT_TRUE(termsSectionsForRole("admin", "en").empty());
    // Compared by pointer: an unknown language reuses the English storage.
    EXPECT_EQ(termsSectionsForRole("parent", "xx").data(), termsSectionsForRole("parent", "en").data());
}

} // namespace
