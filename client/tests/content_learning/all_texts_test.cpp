// Checks that hold for every text body authored here: nothing empty, no
// leftover drafting marks, and placeholders written as "{lowercaseName}".
#include "features/agent/contract/content/ContractContent.h"
#include "features/agent/home/content/AgentTutorialContent.h"
#include "features/agent/resources/content/TemplateComposerSamples.h"
#include "features/school/home/content/SchoolTutorialContent.h"
#include "features/shared/become_agent/content/BecomeAgentContent.h"
#include "features/shared/portal_preview/content/FakeContact.h"
#include "features/shared/terms/content/TermsSection.h"
#include "features/student/assessment/content/AssessmentContent.h"
#include "features/student/home/content/StudentTutorialContent.h"
#include "features/student/home/content/XpInfoContent.h"
#include "features/student/lessons/content/LessonTextContent.h"
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"
#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"
#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"
#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"
#include "features/student/phonics/content/PhonicsQuestion.h"
#include "features/student/phonics/content/WordSortRound.h"
#include "features/student/reading/content/ReadingQuestion.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using namespace lumivra;

// Every text of every body, in English.
std::vector<std::string> allEnglishTexts()
{
    // Gathers every English text from every content body into one list. The checks then run the
    // same rules over all of them.
    std::vector<std::string> texts;
    // A null pointer is stored as an empty string, so the empty-text check in the test also
    // catches missing texts.
    auto add = [&](const char *text) { texts.emplace_back(text ? text : ""); };
    // Accepts any container of C strings, such as option lists, paragraph lists, bullet lists and
    // table rows.
    auto addAll = [&](const auto &list) {
        for (const char *text : list)
            add(text);
    };

    // Lesson bodies come first: every section's heading and body.
    for (const auto &lesson : lessonTextContentFor("en")) {
        for (const auto &section : lesson.sections) {
            add(section.heading);
            add(section.body);
        }
    }
    const AssessmentCatalogContent &catalog = assessmentCatalogContentFor("en");
    add(catalog.instructions);
    for (const auto &test : catalog.tests) {
        add(test.content.title);
        addAll(test.content.questions);
        addAll(test.content.messages);
    }
    for (const auto &set : phonicsQuestionBankFor("en")) {
        for (const auto &q : set.questions) {
            add(q.prompt);
            addAll(q.options);
        }
    }
    for (const auto &round : wordSortRoundsFor("en")) {
        add(round.leftBin);
        add(round.rightBin);
        for (const auto &item : round.items)
            add(item.word);
    }
    for (const auto &set : readingQuestionBankFor("en")) {
        for (const auto &q : set.questions) {
            add(q.prompt);
            addAll(q.options);
        }
    }
    // Terms exist per role, so all four roles are read, each with titles, paragraphs and bullets.
    for (const char *role : {"student", "teacher", "parent", "school"}) {
        for (const auto &section : termsSectionsForRole(role, "en")) {
            add(section.title);
            addAll(section.paragraphs);
            addAll(section.bullets);
        }
    }
    for (const auto &step : agentContractFor("en")) {
        add(step.title);
        for (const auto &section : step.sections) {
            add(section.title);
            addAll(section.paragraphs);
            addAll(section.bullets);
        }
    }
    const AgentContractScreenContent &screen = agentContractScreenContentFor("en");
    // These records hold their texts as separate named fields, so each field is listed by hand. A
    // field added later must be added here too to be checked.
    for (const char *text : {screen.title, screen.testRunNotice, screen.stepOf, screen.welcomeIntro, screen.signHint,
                             screen.signNote, screen.signedBody, screen.finishFailed})
        add(text);
    const BecomeAgentContent &agent = becomeAgentContentFor("en");
    for (const char *text : {agent.title, agent.subtitle, agent.introBody, agent.whatAgentDoesHeading,
                             agent.whatAgentDoesBody, agent.stepsHeading, agent.benefitsTitle, agent.alreadyAgentTitle,
                             agent.alreadyAgentAgentBody, agent.alreadyAgentOtherBody, agent.goToAgentPortal,
                             agent.sameAccountTitle, agent.sameAccountBody, agent.sameAccountButton, agent.signUpLabel,
                             agent.footer})
        add(text);
    for (const auto &step : agent.steps) {
        add(step.title);
        add(step.body);
        addAll(step.bullets);
        // A step may have no table. When it has one, the header and every cell of every row are
        // checked.
        if (step.table) {
            addAll(step.table->header);
            for (const auto &row : step.table->rows)
                addAll(row);
        }
    }
    for (const auto &group : agent.benefitGroups) {
        add(group.name);
        addAll(group.lines);
    }
    const VirtualReadingContent &vr = virtualReadingContentFor("en");
    for (const char *text : {vr.title, vr.passageLabel, vr.intro, vr.passage, vr.answerHint, vr.showExample})
        add(text);
    for (const auto &q : vr.questions) {
        add(q.question);
        add(q.exampleAnswer);
    }
    const HowToReviseExerciseContent &revise = howToReviseExerciseContentFor("en");
    add(revise.questionLabel);
    for (const auto &q : revise.questions) {
        add(q.question);
        addAll(q.options);
        add(q.explanation);
    }
    const HowToLearnAnythingContent &learn = howToLearnAnythingContentFor("en");
    addAll(learn.stepNames);
    addAll(learn.sevenSteps);
    for (const auto &step : learn.exampleSteps) {
        add(step.explanation);
        // Column sums span several lines. The test's double-space check skips multi-line texts for
        // this reason.
        add(step.columnSum);
    }
    for (const auto &subject : learn.subjects) {
        add(subject.subject);
        add(subject.text);
    }
    const ReadingConceptualizingContent &rc = readingConceptualizingContentFor("en");
    addAll(rc.stepNames);
    addAll(rc.videoQuestions);
    for (const char *text : {rc.title, rc.seeWordsIntro, rc.sentence, rc.blurryNote, rc.innerVoiceIntro, rc.trySaying,
                             rc.missNote, rc.mindVideoIntro, rc.thinkAgain, rc.storyIntro, rc.story, rc.storyNote})
        add(text);
    const BeliefsExerciseContent &beliefs = beliefsExerciseContentFor("en");
    addAll(beliefs.stepNames);
    addAll(beliefs.houseParts);
    addAll(beliefs.houseAnswers);
    addAll(beliefs.treeMessages);
    addAll(beliefs.buildLabels);
    for (const char *text : {beliefs.title, beliefs.structureIntro, beliefs.notQuite, beliefs.foundationQuestion,
                             beliefs.fixedThought.thought, beliefs.fixedThought.verdict, beliefs.growthThought.thought,
                             beliefs.growthThought.verdict, beliefs.roofQuestion, beliefs.yearsWord, beliefs.buildIntro,
                             beliefs.savingLabel, beliefs.savedMessage, beliefs.firstBeliefTitle})
        add(text);
    const BrainAndMindExerciseContent &brain = brainAndMindExerciseContentFor("en");
    addAll(brain.stepNames);
    for (const auto &sense : brain.senses) {
        add(sense.emoji);
        add(sense.label);
    }
    for (const char *text : {brain.title, brain.neuronsFact, brain.hardwareQuote, brain.sensesIntro,
                             brain.experimentIntro, brain.experimentQuote, brain.experimentNote, brain.spellingIntro,
                             brain.phoneticNote, brain.practiceWord, brain.colorPrompt, brain.forwardsLabel,
                             brain.backwardsLabel, brain.checkButton, brain.perfect, brain.notQuite})
        add(text);
    const UnderstandingStrategyContent &us = understandingStrategyContentFor("en");
    addAll(us.stepNames);
    for (const char *text : {us.title, us.identifyText, us.wordLabel, us.wordHint, us.wordError, us.demoWord,
                             us.meaningText, us.meaningQuestion, us.exampleText, us.exampleHint, us.pictureText,
                             us.emotionText, us.seeItText, us.labelWord, us.hearItText, us.doneText, us.doneSubtext,
                             us.doneButton})
        add(text);
    const StudentTutorialContent &student = studentTutorialContentFor("en");
    for (const char *text : {student.welcomeTitle, student.welcomeBody, student.badgeTitle, student.badgeBody,
                             student.lessonsTitle, student.lessonsBody, student.settingsTitle, student.settingsBody,
                             student.unlockedTitle})
        add(text);
    const XpInfoContent &xp = xpInfoContentFor("en");
    add(xp.howText);
    addAll(xp.rules);
    const SchoolTutorialContent &school = schoolTutorialContentFor("en");
    for (const char *text : {school.welcomeTitle, school.welcomeBody, school.membersTitle, school.membersBody,
                             school.settingsTitle, school.settingsBody})
        add(text);
    const AgentTutorialContent &agentTour = agentTutorialContentFor("en");
    for (const char *text : {agentTour.welcomeTitle, agentTour.welcomeBody, agentTour.manageAccountTitle,
                             agentTour.manageAccountBody, agentTour.extraResourcesBody, agentTour.settingsTitle,
                             agentTour.settingsBody, agentTour.platinumTitle, agentTour.customizeCodeTitle,
                             agentTour.customizeCodeBody})
        add(text);
    // Each fake contact contributes its name, role label, preview and all message texts.
    for (const auto &contact : fakeContactsFor("en")) {
        add(contact.name);
        add(contact.roleLabel);
        add(contact.preview);
        for (const auto &message : contact.messages)
            add(message.text);
    }
    const TemplateComposerSamples &samples = templateComposerSamplesFor("en");
    add(samples.nameHint);
    add(samples.emailHint);
    return texts;
}

// "{name}" with a lower-case name; no stray or nested braces.
bool placeholdersWellFormed(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}')
            return false;
        if (text[i] != '{')
            continue;
        // Finds the first '}' after this '{'. A nested '{' therefore lands inside the range and
        // fails the lower-case check.
        const std::size_t close = text.find('}', i);
        // No closing brace, or "{}" with nothing inside, fails.
        if (close == std::string::npos || close == i + 1)
            return false;
        for (std::size_t k = i + 1; k < close; ++k) {
            // Upper-case letters, digits, spaces and underscores all fail, so "{Step}" and "{step
            // of" (no closing brace) are rejected.
            if (!std::islower(static_cast<unsigned char>(text[k])))
                return false;
        }
        // Jumps to the closing brace. The loop's increment then moves past it, so this '}' is not
        // taken for a stray one.
        i = close;
    }
    return true;
}

TEST(AllTexts, NoneEmptyNoDraftMarksAndPlaceholdersWellFormed)
{
    const auto texts = allEnglishTexts();
    // The lower bound guards against the gatherer collecting far fewer texts than exist.
    EXPECT_GT(texts.size(), 900u);
    for (const std::string &text : texts) {
        EXPECT_FALSE(text.empty());
        // Drafting marks are found by exact, case-sensitive substring match.
        EXPECT_EQ(text.find("TODO"), std::string::npos) << text;
        EXPECT_EQ(text.find("lorem"), std::string::npos) << text;
        // Only single-line texts are checked for double spaces.
        if (text.find('\n') == std::string::npos) { // column sums are laid out with spaces
            EXPECT_EQ(text.find("  "), std::string::npos) << "double space in: " << text;
        }
        EXPECT_TRUE(placeholdersWellFormed(text)) << text;
    }
}

// Exercises each way the checker can reject: unclosed, stray close, empty name and upper-case
// name. One well-formed string is included as a control.
TEST(AllTexts, PlaceholderCheckerRejectsMalformedOnes)
{
    EXPECT_TRUE(placeholdersWellFormed("Step {step} of {total}"));
    EXPECT_FALSE(placeholdersWellFormed("Step {step of"));
    EXPECT_FALSE(placeholdersWellFormed("Step step} of"));
    EXPECT_FALSE(placeholdersWellFormed("Step {} of"));
    EXPECT_FALSE(placeholdersWellFormed("Step {Step} of"));
}

// Pins a few exact texts from the tutorials, XP rules and samples. It also checks that the fake
// contacts fit together.
TEST(AllTexts, TutorialsXpAndSamplesCarryTheFixedTexts)
{
    EXPECT_STREQ(studentTutorialContentFor("en").lessonsBody,
                 "Tap a lesson tile to start it. Locked ones show what tier unlocks them.");
    EXPECT_STREQ(xpInfoContentFor("en").rules[0], "+10 XP — finishing a lesson for the first time");
    EXPECT_STREQ(schoolTutorialContentFor("en").membersTitle, "Manage teachers, students & parents");
    EXPECT_STREQ(agentTutorialContentFor("en").customizeCodeTitle, "Customize your agent code");
    const auto contacts = fakeContactsFor("en");
    ASSERT_EQ(contacts.size(), 3u);
    // The three contacts hold eight messages between them.
    EXPECT_EQ(contacts[0].messages.size() + contacts[1].messages.size() + contacts[2].messages.size(), 8u);
    // Each contact's preview must equal one of its own messages, compared as strings.
    for (const auto &contact : contacts) {
        bool previewIsAMessage = false;
        for (const auto &message : contact.messages)
            previewIsAMessage = previewIsAMessage || std::string(message.text) == contact.preview;
        EXPECT_TRUE(previewIsAMessage) << contact.name;
    }
    // The sample email hint must at least contain '@'.
    EXPECT_NE(std::string(templateComposerSamplesFor("en").emailHint).find('@'), std::string::npos);
    EXPECT_EQ(&xpInfoContentFor("fr"), &xpInfoContentFor("en")); // no record: English
}

} // namespace
