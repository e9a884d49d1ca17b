// Every translated body has the shape of its English original: the same items
// in the same order, the same numbers and answer keys, the same placeholders,
// and no text left empty or left in English.
#include "support/ContentLanguages.h"

#include "features/agent/contract/content/ContractContent.h"
#include "features/shared/become_agent/content/BecomeAgentContent.h"
#include "features/shared/portal_preview/content/FakeContact.h"
#include "features/shared/terms/content/TermsSection.h"
#include "features/student/assessment/content/AssessmentContent.h"
#include "features/student/lessons/content/LessonTextContent.h"
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"
#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"
#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"
#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumivra;
using lumivra::testing::placeholders;

// One text of a body, named by where it sits ("beliefs/3/body"); structural
// values such as answer indexes are folded into the name, so they are compared too.
struct Item {
    // Where the text sits, built by the walker; for markers it also carries the structural value,
    // so two bodies match only if these strings match exactly.
    std::string path;
    // The text itself, "<null>" for a null pointer, or empty for a marker that has no text to
    // compare.
    std::string text;
    // Set by Walk::word: the translation may keep the English text without failing the
    // still-English check.
    bool mayEqualEnglish = false;
};

// Flattens one body into items in the exact order its walker visits them. The test compares an
// English list and a translated list position by position, so a walker must visit fields in an
// order that does not depend on the language.
class Walk {
public:
    // A null pointer is recorded as "<null>" instead of being read, and the test rejects that text
    // in any translation.
    void text(const std::string &path, const char *value) { items.push_back({path, value ? value : "<null>"}); }
    // Records each element as path/0, path/1 and so on, then a count marker with empty text. For
    // example, three options under q give q/0, q/1, q/2, q#count=3, so a list with a missing or
    // extra element differs in path.
    template <typename List>
    void texts(const std::string &path, const List &list)
    {
        int i = 0;
        for (const char *value : list)
            text(path + "/" + std::to_string(i++), value);
        items.push_back({path + "#count=" + std::to_string(i), {}});
    }
    // A marker is an item with no text: only its path is compared, so structural facts must be
    // written into the path.
    void mark(const std::string &path) { items.push_back({path, {}}); }
    // A practice word a language may keep in English (the exercise is about that word).
    void word(const std::string &path, const char *value) { items.push_back({path, value ? value : "<null>", true}); }

    std::vector<Item> items;
};

using Walker = std::function<void(Walk &, std::string_view language)>;

// Each lesson yields a heading and a body per section, e.g. beliefs/0/heading and beliefs/0/body,
// then beliefs#sections=8; lesson ids sit in the paths, so translations must keep English ids and
// order.
void walkLessonTexts(Walk &walk, std::string_view language)
{
    for (const LessonText &lesson : lessonTextContentFor(language)) {
        const std::string base(lesson.lessonId);
        int s = 0;
        for (const LessonTextSection &section : lesson.sections) {
            walk.text(base + "/" + std::to_string(s) + "/heading", section.heading);
            walk.text(base + "/" + std::to_string(s) + "/body", section.body);
            ++s;
        }
        walk.mark(base + "#sections=" + std::to_string(s));
    }
}

void walkBeliefsExercise(Walk &walk, std::string_view language)
{
    // Fields are walked one by one in a fixed order; that order, not the struct layout, defines
    // the shape compared against English.
    const BeliefsExerciseContent &c = beliefsExerciseContentFor(language);
    walk.text("title", c.title);
    walk.texts("stepNames", c.stepNames);
    walk.text("structureIntro", c.structureIntro);
    walk.texts("houseParts", c.houseParts);
    walk.texts("houseAnswers", c.houseAnswers);
    walk.text("notQuite", c.notQuite);
    walk.text("foundationQuestion", c.foundationQuestion);
    walk.text("fixedThought", c.fixedThought.thought);
    walk.text("fixedThought/verdict", c.fixedThought.verdict);
    walk.text("growthThought", c.growthThought.thought);
    walk.text("growthThought/verdict", c.growthThought.verdict);
    walk.text("roofQuestion", c.roofQuestion);
    walk.text("yearsWord", c.yearsWord);
    walk.texts("treeMessages", c.treeMessages);
    walk.text("buildIntro", c.buildIntro);
    walk.texts("buildLabels", c.buildLabels);
    walk.text("savingLabel", c.savingLabel);
    walk.text("savedMessage", c.savedMessage);
    walk.text("firstBeliefTitle", c.firstBeliefTitle);
}

// The practice word is left out: it is an English word on purpose in every language.
void walkBrainAndMindExercise(Walk &walk, std::string_view language)
{
    const BrainAndMindExerciseContent &c = brainAndMindExerciseContentFor(language);
    walk.text("title", c.title);
    walk.texts("stepNames", c.stepNames);
    // The first element is written as std::pair{...} so the list's element type can be deduced
    // from it; the bare braced pairs after it convert to that same pair of name and text pointer.
    for (const auto &[path, value] :
         {std::pair{"neuronsFact", c.neuronsFact}, {"hardwareQuote", c.hardwareQuote}, {"sensesIntro", c.sensesIntro},
          {"experimentIntro", c.experimentIntro}, {"experimentQuote", c.experimentQuote},
          {"experimentNote", c.experimentNote}, {"spellingIntro", c.spellingIntro}, {"phoneticNote", c.phoneticNote},
          {"colorPrompt", c.colorPrompt}, {"forwardsLabel", c.forwardsLabel}, {"backwardsLabel", c.backwardsLabel},
          {"checkButton", c.checkButton}, {"perfect", c.perfect}, {"notQuite", c.notQuite}})
        walk.text(path, value);
    // Senses are keyed by their emoji in the path, so each language must list the same emojis in
    // the same order; only the labels are compared as text.
    for (const InnerSense &sense : c.senses)
        walk.text(std::string("sense#") + sense.emoji, sense.label);
}

void walkUnderstandingStrategy(Walk &walk, std::string_view language)
{
    const UnderstandingStrategyContent &c = understandingStrategyContentFor(language);
    walk.text("title", c.title);
    walk.texts("stepNames", c.stepNames);
    for (const auto &[path, value] :
         {std::pair{"identifyText", c.identifyText}, {"wordLabel", c.wordLabel}, {"wordHint", c.wordHint},
          {"wordError", c.wordError}, {"meaningText", c.meaningText},
          {"meaningQuestion", c.meaningQuestion}, {"exampleText", c.exampleText}, {"exampleHint", c.exampleHint},
          {"pictureText", c.pictureText}, {"emotionText", c.emotionText}, {"seeItText", c.seeItText},
          {"hearItText", c.hearItText}, {"doneText", c.doneText}, {"doneSubtext", c.doneSubtext},
          {"doneButton", c.doneButton}})
        walk.text(path, value);
    // These practice words may stay in English, but they are still checked for emptiness, null and
    // placeholders.
    walk.word("demoWord", c.demoWord);
    walk.word("labelWord", c.labelWord);
}

void walkHowToLearnAnything(Walk &walk, std::string_view language)
{
    const HowToLearnAnythingContent &c = howToLearnAnythingContentFor(language);
    walk.text("title", c.title);
    walk.texts("stepNames", c.stepNames);
    walk.text("stepsIntro", c.stepsIntro);
    walk.texts("sevenSteps", c.sevenSteps);
    walk.text("exampleIntro", c.exampleIntro);
    for (const HowToLearnExampleStep &step : c.exampleSteps) {
        // Example steps are keyed by their own number, so translations must keep each step's
        // number and order.
        const std::string base = "example/" + std::to_string(step.number);
        walk.text(base + "/explanation", step.explanation);
        // Only the line count of columnSum is compared, by counting newline characters over its
        // whole length; a columnSum with two newlines gives columnSumLines=2. Its characters are
        // never compared, and it must be non-null for the length call.
        walk.mark(base + "/columnSumLines=" + std::to_string(std::count(step.columnSum, step.columnSum + std::char_traits<char>::length(step.columnSum), '\n')));
    }
    walk.text("exampleAnswer", c.exampleAnswer);
    walk.text("tryPrompt", c.tryPrompt);
    walk.text("answerLabel", c.answerLabel);
    walk.text("checkButton", c.checkButton);
    walk.text("rightText", c.rightText);
    walk.text("wrongText", c.wrongText);
    walk.text("subjectsIntro", c.subjectsIntro);
    int i = 0;
    for (const HowToLearnSubject &subject : c.subjects) {
        // Name and text share one index: the post-increment on the next line advances i only after
        // both paths are built.
        walk.text("subject/" + std::to_string(i) + "/name", subject.subject);
        walk.text("subject/" + std::to_string(i++) + "/text", subject.text);
    }
    walk.text("closingQuote", c.closingQuote);
}

void walkHowToRevise(Walk &walk, std::string_view language)
{
    const HowToReviseExerciseContent &c = howToReviseExerciseContentFor(language);
    // These top-level strings are walked as one list of name and text pairs, in this order.
    for (const auto &[path, value] : {std::pair{"title", c.title}, {"exitLabel", c.exitLabel},
                                      {"questionLabel", c.questionLabel}, {"correct", c.correct},
                                      {"notQuite", c.notQuite}, {"exitText", c.exitText},
                                      {"exitSubtext", c.exitSubtext}, {"exitButton", c.exitButton}})
        walk.text(path, value);
    int i = 0;
    for (const HowToReviseQuestion &q : c.questions) {
        const std::string base = "question/" + std::to_string(i++);
        walk.text(base, q.question);
        walk.texts(base + "/options", q.options);
        // The answer index is folded into the path, so a translation must keep each question's
        // correct option at the same position.
        walk.mark(base + "#correct=" + std::to_string(q.correctIndex));
        walk.text(base + "/explanation", q.explanation);
    }
}

void walkReadingConceptualizing(Walk &walk, std::string_view language)
{
    const ReadingConceptualizingContent &c = readingConceptualizingContentFor(language);
    walk.text("title", c.title);
    walk.texts("stepNames", c.stepNames);
    for (const auto &[path, value] :
         {std::pair{"seeWordsIntro", c.seeWordsIntro}, {"sentence", c.sentence}, {"blurryNote", c.blurryNote},
          {"innerVoiceIntro", c.innerVoiceIntro}, {"trySaying", c.trySaying}, {"missNote", c.missNote},
          {"mindVideoIntro", c.mindVideoIntro}, {"thinkAgain", c.thinkAgain}, {"storyIntro", c.storyIntro},
          {"story", c.story}, {"storyNote", c.storyNote}})
        walk.text(path, value);
    walk.texts("videoQuestions", c.videoQuestions);
    int i = 0;
    for (const QuizQuestionContent &q : c.quiz) {
        const std::string base = "quiz/" + std::to_string(i++);
        walk.text(base, q.question);
        walk.texts(base + "/options", q.options);
        // Same answer-key check as for the revision questions.
        walk.mark(base + "#correct=" + std::to_string(q.correctIndex));
    }
}

void walkVirtualReading(Walk &walk, std::string_view language)
{
    const VirtualReadingContent &c = virtualReadingContentFor(language);
    for (const auto &[path, value] :
         {std::pair{"title", c.title}, {"passageLabel", c.passageLabel}, {"questionWord", c.questionWord},
          {"ofWord", c.ofWord}, {"intro", c.intro}, {"passage", c.passage}, {"answerHint", c.answerHint},
          {"showExample", c.showExample}})
        walk.text(path, value);
    int i = 0;
    // Each question is followed by its example answer, and both share one index.
    for (const QContent &q : c.questions) {
        walk.text("question/" + std::to_string(i), q.question);
        walk.text("question/" + std::to_string(i++) + "/example", q.exampleAnswer);
    }
}

void walkAssessments(Walk &walk, std::string_view language)
{
    const AssessmentCatalogContent &c = assessmentCatalogContentFor(language);
    walk.text("instructions", c.instructions);
    for (const AssessmentTestContentEntry &test : c.tests) {
        // Tests are keyed by test.key, so translations must list the same keys in the same order.
        const std::string base(test.key);
        walk.text(base + "/title", test.content.title);
        walk.texts(base + "/questions", test.content.questions);
        walk.texts(base + "/messages", test.content.messages);
    }
}

void walkBecomeAgent(Walk &walk, std::string_view language)
{
    const BecomeAgentContent &c = becomeAgentContentFor(language);
    for (const auto &[path, value] :
         {std::pair{"title", c.title}, {"subtitle", c.subtitle}, {"introBody", c.introBody},
          {"whatAgentDoesHeading", c.whatAgentDoesHeading}, {"whatAgentDoesBody", c.whatAgentDoesBody},
          {"stepsHeading", c.stepsHeading}, {"benefitsTitle", c.benefitsTitle},
          {"alreadyAgentTitle", c.alreadyAgentTitle}, {"alreadyAgentAgentBody", c.alreadyAgentAgentBody},
          {"alreadyAgentOtherBody", c.alreadyAgentOtherBody}, {"goToAgentPortal", c.goToAgentPortal},
          {"sameAccountTitle", c.sameAccountTitle}, {"sameAccountBody", c.sameAccountBody},
          {"sameAccountButton", c.sameAccountButton}, {"signUpLabel", c.signUpLabel}, {"footer", c.footer}})
        walk.text(path, value);
    for (const BecomeAgentStepContent &step : c.steps) {
        // Steps are keyed by their number rather than their position.
        const std::string base = "step/" + std::to_string(step.number);
        walk.text(base + "/title", step.title);
        walk.text(base + "/body", step.body);
        walk.texts(base + "/bullets", step.bullets);
        // Optional parts: present in a translation exactly where English has them.
        for (const auto &[part, value] : {std::pair{"/closingLine", step.closingLine}, {"/footnote", step.footnote},
                                          {"/noteLead", step.noteLead}, {"/noteText", step.noteText}}) {
            // An optional part that is null becomes an #absent marker, so presence must match
            // English. If a translation has the part where English lacks it, or the reverse, the
            // paths differ at that item, e.g. step/2/closingLine against
            // step/2/closingLine#absent.
            if (value)
                walk.text(base + part, value);
            else
                walk.mark(base + part + "#absent");
        }
        // A table adds header and row items only when present, so a table in one language but not
        // the other changes the item list and fails the shape check.
        if (step.table) {
            walk.texts(base + "/table/header", step.table->header);
            int r = 0;
            for (const auto &row : step.table->rows)
                walk.texts(base + "/table/row/" + std::to_string(r++), row);
        }
    }
    int g = 0;
    for (const BecomeAgentBenefitGroupContent &group : c.benefitGroups) {
        // Group g and its lines share one index; g advances only after the lines path is built.
        walk.text("benefit/" + std::to_string(g), group.name);
        walk.texts("benefit/" + std::to_string(g++) + "/lines", group.lines);
    }
}

void walkAgentContract(Walk &walk, std::string_view language)
{
    int s = 0;
    // Contract steps and their sections are numbered by position, starting at 0.
    for (const ContractStep &step : agentContractFor(language)) {
        const std::string base = "step/" + std::to_string(s++);
        walk.text(base, step.title);
        int n = 0;
        for (const ContractSection &section : step.sections) {
            const std::string sectionBase = base + "/section/" + std::to_string(n++);
            walk.text(sectionBase, section.title);
            // Sections keep their numbers ("7. ..."): references between them must stay true.
            walk.mark(sectionBase + "#number=" + std::string(section.title).substr(0, std::string(section.title).find('.')));
            walk.texts(sectionBase + "/paragraphs", section.paragraphs);
            walk.texts(sectionBase + "/bullets", section.bullets);
        }
    }
}

void walkAgentContractScreen(Walk &walk, std::string_view language)
{
    const AgentContractScreenContent &c = agentContractScreenContentFor(language);
    // All screen strings go through this name and text list; the sign hint after it goes into a
    // marker path instead, so it must equal English exactly.
    for (const auto &[path, value] :
         {std::pair{"title", c.title}, {"testRunNotice", c.testRunNotice}, {"signFailed", c.signFailed},
          {"stepOf", c.stepOf}, {"execute", c.execute}, {"continueButton", c.continueButton},
          {"welcome", c.welcome}, {"welcomeIntro", c.welcomeIntro}, {"legalNameLabel", c.legalNameLabel},
          {"emailLabel", c.emailLabel}, {"phoneLabel", c.phoneLabel}, {"addressLabel", c.addressLabel},
          {"territoryLabel", c.territoryLabel}, {"signTitle", c.signTitle}, {"signSubtitle", c.signSubtitle},
          {"signLabel", c.signLabel}, {"signNote", c.signNote}, {"acknowledge", c.acknowledge},
          {"signedTitle", c.signedTitle}, {"signedBody", c.signedBody}, {"viewPdf", c.viewPdf},
          {"continuePortal", c.continuePortal}, {"finishing", c.finishing}, {"finishFailed", c.finishFailed},
          {"retry", c.retry}, {"needDetails", c.needDetails}, {"badEmail", c.badEmail},
          {"needAcknowledge", c.needAcknowledge}, {"signatureMismatch", c.signatureMismatch}, {"tryAgain", c.tryAgain}})
        walk.text(path, value);
    // The sample signature is a person's name, the same in every language.
    walk.mark(std::string("signHint#") + c.signHint);
}

void walkTerms(Walk &walk, std::string_view language)
{
    // Roles are walked in a fixed order; a role with no sections adds no items in English or in a
    // translation.
    for (const char *role : {"student", "teacher", "parent", "school"}) {
        int n = 0;
        for (const TermsSection &section : termsSectionsForRole(role, language)) {
            const std::string base = std::string(role) + "/" + std::to_string(n++);
            // Only a title starting with a digit gets a number marker, taken from the text before
            // the first '.'; the unsigned char cast keeps isdigit defined for bytes of multi-byte
            // text.
            const std::string title(section.title);
            walk.text(base, section.title);
            // A numbered heading keeps its number.
            if (!title.empty() && std::isdigit(static_cast<unsigned char>(title[0])))
                walk.mark(base + "#number=" + title.substr(0, title.find('.')));
            walk.texts(base + "/paragraphs", section.paragraphs);
            walk.texts(base + "/bullets", section.bullets);
        }
    }
}

// The contacts' names are people's names; a language may keep or adapt them (titles such as "Mr.").
void walkFakeContacts(Walk &walk, std::string_view language)
{
    int c = 0;
    // Contacts and messages are numbered by position. After the messages, a marker records whether
    // the preview equals the last message's text, so a translation must keep that relation as
    // English has it; a contact with no messages gets no such marker.
    for (const FakeContact &contact : fakeContactsFor(language)) {
        const std::string base = "contact/" + std::to_string(c++);
        // Names may stay as they are in English.
        walk.word(base + "/name", contact.name);
        walk.text(base + "/role", contact.roleLabel);
        walk.text(base + "/preview", contact.preview);
        int m = 0;
        for (const FakeMessage &message : contact.messages) {
            const std::string path = base + "/message/" + std::to_string(m++);
            // The sender side goes into the path, so each message's direction must match English.
            walk.mark(path + (message.sentByViewer ? "#sent" : "#received"));
            walk.text(path, message.text);
        }
        // The preview line is the conversation's last message.
        if (!contact.messages.empty())
            walk.mark(base + (std::string(contact.preview) == contact.messages.back().text ? "#previewIsLast" : "#previewDiffers"));
    }
}

// A named body and the walker that flattens it; the name labels failures and test instances.
struct Body {
    const char *name;
    Walker walk;
};

const std::vector<Body> &bodies()
{
    // Position in this list is the body index used as the test parameter.
    static const std::vector<Body> list = {
        {"lesson_texts", walkLessonTexts},
        {"beliefs_exercise", walkBeliefsExercise},
        {"brain_and_mind_exercise", walkBrainAndMindExercise},
        {"understanding_strategy_exercise", walkUnderstandingStrategy},
        {"how_to_learn_anything", walkHowToLearnAnything},
        {"how_to_revise_exercise", walkHowToRevise},
        {"reading_conceptualizing", walkReadingConceptualizing},
        {"virtual_reading", walkVirtualReading},
        {"assessments", walkAssessments},
        {"become_agent", walkBecomeAgent},
        {"terms", walkTerms},
        {"fake_contacts", walkFakeContacts},
        {"agent_contract", walkAgentContract},
        {"agent_contract_screen", walkAgentContractScreen},
    };
    return list;
}

// Runs one walker for one language and returns its flat item list.
std::vector<Item> itemsOf(const Body &body, std::string_view language)
{
    Walk walk;
    body.walk(walk, language);
    return walk.items;
}

// Parameter: an index into bodies() and a language code; each pair becomes one test instance.
class TranslatedBody : public ::testing::TestWithParam<std::tuple<std::size_t, std::string_view>> {};

TEST_P(TranslatedBody, HasTheEnglishShapeAndIsFullyTranslated)
{
    const auto [bodyIndex, language] = GetParam();
    const Body &body = bodies()[bodyIndex];
    const std::vector<Item> english = itemsOf(body, "en");
    const std::vector<Item> translated = itemsOf(body, language);
    // An empty English list would make every later check vacuous, so it fails instead.
    ASSERT_FALSE(english.empty());
    // Sizes are compared first, so the indexed loop reads only items that exist in both lists.
    ASSERT_EQ(translated.size(), english.size()) << body.name;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const Item &en = english[i];
        const Item &tr = translated[i];
        // ASSERT ends the test at the first path mismatch, since every later item would be shifted
        // and report noise.
        ASSERT_EQ(tr.path, en.path) << body.name << " differs in shape at item " << i;
        // Markers carry no text; the path equality above is their whole check.
        if (en.text.empty())
            continue;
        EXPECT_FALSE(tr.text.empty()) << body.name << "/" << tr.path;
        EXPECT_NE(tr.text, "<null>") << body.name << "/" << tr.path;
        // A std::string rebuilt from c_str() stops at the first NUL, so it equals the original
        // only if no NUL sits inside.
        EXPECT_EQ(tr.text, std::string(tr.text.c_str())) << "embedded NUL in " << tr.path;
        // The lists returned by lumivra::testing::placeholders must be equal for the translation
        // and for English.
        EXPECT_EQ(placeholders(tr.text), placeholders(en.text)) << body.name << "/" << tr.path << ": " << tr.text;
        // The still-English check is skipped for items recorded with Walk::word and whenever
        // mustDifferFromEnglish returns false for this language and English text.
        if (!en.mayEqualEnglish && lumivra::testing::mustDifferFromEnglish(language, en.text)) {
            EXPECT_NE(tr.text, en.text) << body.name << "/" << tr.path << " is still English";
        }
    }
}

// Pairs every body with every language in kContentLanguages, so the 14 bodies give 14 instances
// per language.
std::vector<std::tuple<std::size_t, std::string_view>> cases()
{
    std::vector<std::tuple<std::size_t, std::string_view>> all;
    for (std::size_t b = 0; b < bodies().size(); ++b) {
        for (std::string_view language : lumivra::testing::kContentLanguages)
            all.emplace_back(b, language);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Content, TranslatedBody, ::testing::ValuesIn(cases()),
                         [](const auto &info) {
                             // Each instance is named by its body name, an underscore and the
                             // language, e.g. terms_ followed by the language code.
                             return std::string(bodies()[std::get<0>(info.param)].name) + "_"
                                 + std::string(std::get<1>(info.param));
                         });

} // namespace
