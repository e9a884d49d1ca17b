/*
 * Checks the become-agent page content. It pins the heading texts and requires seven steps
 * numbered 1 to 7, with the first three titles fixed. Any table must have at least one row and no
 * null cells, and steps three to five carry their specific extra parts. Every benefit group must
 * have lines. The call-to-action texts keep the literal "{role}" placeholder, and an unknown
 * language returns the English record itself.
 */
#include "features/shared/become_agent/content/BecomeAgentContent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace lumivra;

TEST(BecomeAgent, SevenNumberedStepsWithTheirFixedPartsAndTables)
{
    const BecomeAgentContent &content = becomeAgentContentFor("en");
    EXPECT_STREQ(content.title, "How to Become an Vey Agent");
    EXPECT_STREQ(content.whatAgentDoesHeading, "What an Vey Agent Does");
    EXPECT_STREQ(content.stepsHeading, "Steps to Become an Vey Agent");
    EXPECT_STREQ(content.benefitsTitle, "Benefits of Becoming an Vey Agent");
    ASSERT_EQ(content.steps.size(), 7u);
    const char *fixedTitles[] = {"Navigate the whole App", "Child Regulations & Terms", "Start Sharing Your Link"};
    for (std::size_t i = 0; i < content.steps.size(); ++i) {
        const BecomeAgentStepContent &step = content.steps[i];
        // Each step's number must match its position plus one, so steps cannot be reordered or
        // skipped.
        EXPECT_EQ(step.number, int(i) + 1);
        EXPECT_GT(std::strlen(step.title), 3u);
        EXPECT_GT(std::strlen(step.body), 40u);
        if (i < 3) {
            EXPECT_STREQ(step.title, fixedTitles[i]);
        }
        // Tables are optional, so their cells are checked only when one is present.
        if (step.table) {
            for (const auto &row : step.table->rows) {
                for (const char *cell : row)
                    ASSERT_NE(cell, nullptr) << step.title;
            }
            EXPECT_FALSE(step.table->rows.empty());
        }
    }
    // Index 2 is the third step. It must have five bullets and a closing line.
    EXPECT_EQ(content.steps[2].bullets.size(), 5u);
    EXPECT_NE(content.steps[2].closingLine, nullptr);
    ASSERT_NE(content.steps[3].table, nullptr);
    EXPECT_NE(content.steps[3].footnote, nullptr);
    EXPECT_NE(content.steps[3].noteLead, nullptr);
    EXPECT_NE(content.steps[3].noteText, nullptr);
    ASSERT_NE(content.steps[4].table, nullptr);
    // Steps four and five must each point to their own table, not share one.
    EXPECT_NE(content.steps[4].table, content.steps[3].table);
    EXPECT_FALSE(content.benefitGroups.empty());
    for (const auto &group : content.benefitGroups)
        EXPECT_FALSE(group.lines.empty()) << group.name;
}

TEST(BecomeAgent, CallToActionTextsCarryTheRolePlaceholderWhereTheyNeedIt)
{
    const BecomeAgentContent &content = becomeAgentContentFor("en");
    // The placeholder is kept in the stored text.
    EXPECT_STREQ(content.alreadyAgentOtherBody, "Your {role} account also has agent access. Switch over any time.");
    EXPECT_NE(std::string(content.sameAccountBody).find("{role}"), std::string::npos);
    EXPECT_STREQ(content.goToAgentPortal, "Go to Agent portal");
    for (const char *text : {content.subtitle, content.introBody, content.sameAccountTitle, content.sameAccountButton,
                             content.signUpLabel, content.footer})
        EXPECT_GT(std::strlen(text), 3u);
    // Compares addresses, so the unknown-language fallback must be the same English record.
    EXPECT_EQ(&becomeAgentContentFor("xx"), &content);
}

} // namespace
