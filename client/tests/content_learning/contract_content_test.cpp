/*
 * Checks the agent contract's structure. There are six steps whose titles and section headings
 * must match a fixed list, with sections numbered 1 to 18 across the steps. Every section must
 * have some paragraph or bullet text longer than 20 characters. The definitions section must open
 * each of its seven bullets with the quoted term, in order. It also checks the screen texts,
 * including a sign hint that looks like a full name, and that an unknown language returns the
 * English content.
 */
#include "features/agent/contract/content/ContractContent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace lumivra;

TEST(AgentContract, SixStepsWithTheEighteenSectionsInOrder)
{
    // Each pair is a step title and its section headings in order. The numbering runs on from one
    // step to the next, totalling 18 sections.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Parties & Definitions", {"1. PARTIES & RECITALS", "2. DEFINITIONS"}},
        {"Appointment & Duties", {"3. APPOINTMENT & SCOPE OF AUTHORITY", "4. AGENT DUTIES"}},
        {"Company Obligations & Commission", {"5. COMPANY OBLIGATIONS", "6. COMMISSION TERMS"}},
        {"Tracking, IP & Confidentiality",
         {"7. TRACKING & REPORTING", "8. INTELLECTUAL PROPERTY", "9. CONFIDENTIALITY & DATA PROTECTION"}},
        {"Warranties, Contractor Status & Liability",
         {"10. REPRESENTATIONS & WARRANTIES", "11. INDEPENDENT CONTRACTOR STATUS", "12. INDEMNIFICATION",
          "13. LIMITATION OF LIABILITY"}},
        {"Termination, Tax, Compliance & Law",
         {"14. TERMINATION", "15. TAX MATTERS", "16. ANTI-BRIBERY & COMPLIANCE",
          "17. GOVERNING LAW & DISPUTE RESOLUTION", "18. MISCELLANEOUS"}},
    };
    const AgentContract contract = agentContractFor("en");
    ASSERT_EQ(contract.size(), expected.size());
    std::size_t sections = 0;
    for (std::size_t s = 0; s < contract.size(); ++s) {
        EXPECT_EQ(contract[s].title, expected[s].first);
        ASSERT_EQ(contract[s].sections.size(), expected[s].second.size()) << expected[s].first;
        for (std::size_t i = 0; i < contract[s].sections.size(); ++i) {
            const ContractSection &section = contract[s].sections[i];
            EXPECT_EQ(section.title, expected[s].second[i]);
            // A section may have only paragraphs or only bullets, but not neither.
            EXPECT_FALSE(section.paragraphs.empty() && section.bullets.empty()) << section.title;
            for (const char *text : section.paragraphs)
                EXPECT_GT(std::strlen(text), 20u) << section.title;
            for (const char *text : section.bullets)
                EXPECT_GT(std::strlen(text), 20u) << section.title;
            ++sections;
        }
    }
    // Counts every section across all steps.
    EXPECT_EQ(sections, 18u);
    // Definitions: one bullet per defined term.
    const ContractSection &definitions = contract[0].sections[1];
    ASSERT_EQ(definitions.bullets.size(), 7u);
    const char *terms[] = {"\"Referral\"", "\"Subscriber\"", "\"Subscription\"", "\"Commission\"",
                           "\"the App\"", "\"Territory\"", "\"Agent Code\""};
    // rfind with position 0 only matches at the start, so each bullet must begin with its quoted
    // term in this order.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(std::string(definitions.bullets[i]).rfind(terms[i], 0), 0u) << definitions.bullets[i];
    // Compares storage addresses, so an unknown language must yield the English steps themselves.
    EXPECT_EQ(agentContractFor("xx").data(), contract.data());
}

TEST(AgentContract, ScreenTextsAreSetAndSignHintIsAFullName)
{
    const AgentContractScreenContent &content = agentContractScreenContentFor("en");
    // The step counter text keeps both placeholders literally.
    EXPECT_STREQ(content.stepOf, "Step {step} of {total}");
    EXPECT_STREQ(content.title, "Referral Agreement");
    EXPECT_NE(std::string(content.signHint).find(' '), std::string::npos);
    EXPECT_GT(std::strlen(content.signHint), 3u); // a sample signature must itself pass the signing rule
    EXPECT_EQ(&agentContractScreenContentFor("xx"), &content);
}

} // namespace
