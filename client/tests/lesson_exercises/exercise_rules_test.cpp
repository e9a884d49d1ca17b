// The exercise rules without widgets: advance rules, the typed-answer checks,
// locked quiz answers and the once-only finish.
#include "features/shared/lesson_player/data/ExerciseFlow.h"
#include "features/student/lessons/data/ExerciseRules.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// Uses three steps. Progress starts at 1/3 because the first step counts as shown. next returns
// false at the last step and the index stays at 2. beginFinish acts as a guard: it returns true
// once per attempt and false while an attempt is in flight. finishFailed re-arms it, and
// finishSucceeded closes it for good.
TEST(ExerciseFlow, MovesForwardOnlyAndFinishesOnce)
{
    ExerciseFlow flow(3);
    EXPECT_DOUBLE_EQ(flow.progress(), 1.0 / 3.0);
    EXPECT_FALSE(flow.beginFinish()) << "only the last step finishes";
    EXPECT_TRUE(flow.next());
    EXPECT_TRUE(flow.next());
    EXPECT_TRUE(flow.isLast());
    EXPECT_FALSE(flow.next());
    EXPECT_EQ(flow.stepIndex(), 2);

    ASSERT_TRUE(flow.beginFinish());
    EXPECT_FALSE(flow.beginFinish()) << "a second click while the first is in flight";
    flow.finishFailed();
    ASSERT_TRUE(flow.beginFinish()) << "after a failure the student may press again";
    flow.finishSucceeded();
    EXPECT_TRUE(flow.finished());
    EXPECT_FALSE(flow.beginFinish()) << "a finished exercise records nothing more";
}

TEST(LockedAnswers, AnAnswerCannotBeChangedAndColoursFollowIt)
{
    LockedAnswers answers;
    // The arguments are question, option and correct option. Before any answer, every option looks
    // neutral.
    EXPECT_EQ(answers.look(0, 1, 1), OptionLook::Neutral);
    ASSERT_TRUE(answers.choose(0, 0)); // wrong: the correct option is 1
    // The first choice locks the question: a later choice is refused and the stored answer stays
    // 0.
    EXPECT_FALSE(answers.choose(0, 1));
    EXPECT_EQ(answers.answer(0), 0);
    // After a wrong pick, the chosen option shows wrong, the correct option right, and the rest
    // neutral.
    EXPECT_EQ(answers.look(0, 0, 1), OptionLook::Wrong);
    EXPECT_EQ(answers.look(0, 1, 1), OptionLook::Right);
    EXPECT_EQ(answers.look(0, 2, 1), OptionLook::Neutral);
    EXPECT_FALSE(answers.allAnswered(3));
    answers.choose(1, 0);
    answers.choose(2, 0);
    // allAnswered counts answered questions only, not correct ones.
    EXPECT_TRUE(answers.allAnswered(3)) << "three wrong answers still allow Finish";
}

TEST(BeliefsExercise, HouseMatchingNeedsAllThreeRight)
{
    BeliefsExerciseState state;
    // A nullopt choice keeps the match Incomplete, so no error text appears until all three are
    // picked.
    state.houseChoices = {0, 1, std::nullopt};
    EXPECT_EQ(state.houseMatch(), HouseMatch::Incomplete) << "two of three chosen: no error text yet";
    state.houseChoices = {2, 0, 1};
    EXPECT_EQ(state.houseMatch(), HouseMatch::Wrong);
    EXPECT_FALSE(state.canAdvance(0));
    state.houseChoices = {0, 1, 2};
    EXPECT_EQ(state.houseMatch(), HouseMatch::Right);
    EXPECT_TRUE(state.canAdvance(0));

    // Step 1 opens only when growthChosen is true; the default and false both block.
    EXPECT_FALSE(state.canAdvance(1));
    state.growthChosen = false;
    EXPECT_FALSE(state.canAdvance(1));
    state.growthChosen = true;
    EXPECT_TRUE(state.canAdvance(1));
}

TEST(BeliefsExercise, OrangeTreeStagesAndTheSixYearRule)
{
    // The years map to stages: 0 is planted, 1 to 3 growing, 4 to 6 strong, and 7 or more harvest.
    // The step passes from 6 years, while the tree is still strong.
    const struct {
        int years;
        TreeStage stage;
        bool passes;
    } cases[] = {{0, TreeStage::Planted, false}, {1, TreeStage::Growing, false}, {3, TreeStage::Growing, false},
                 {4, TreeStage::Strong, false},  {5, TreeStage::Strong, false},  {6, TreeStage::Strong, true},
                 {7, TreeStage::Harvest, true},  {10, TreeStage::Harvest, true}};
    for (const auto &c : cases) {
        BeliefsExerciseState state;
        state.orangeYears = c.years;
        EXPECT_EQ(BeliefsExerciseState::treeStage(c.years), c.stage) << c.years;
        EXPECT_EQ(state.canAdvance(2), c.passes) << c.years;
    }
    EXPECT_STREQ(BeliefsExerciseState::treePicture(TreeStage::Harvest), "🍊🌳");
}

TEST(BeliefsExercise, BuildYoursNeedsThreeCharactersEachAndNoSaveRunning)
{
    BeliefsExerciseState state;
    // Each reason needs at least three characters after trimming.
    state.reasons = {QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("abc")};
    EXPECT_FALSE(state.canAdvance(3));
    state.reasons[0] = QStringLiteral("  ab  ");
    EXPECT_FALSE(state.canAdvance(3)) << "spaces do not count";
    state.reasons[0] = QStringLiteral("abc");
    EXPECT_TRUE(state.canAdvance(3));
    // selfXp gives 3 per filled reason: three reasons make 9 here, and two make 6 in the partial
    // case.
    EXPECT_EQ(state.selfXp(), 9);
    // A save in progress blocks advancing even when every reason is valid.
    state.saving = true;
    EXPECT_FALSE(state.canAdvance(3));

    BeliefsExerciseState partial;
    partial.reasons = {QStringLiteral("I passed"), QStringLiteral("   "), QStringLiteral("I will")};
    EXPECT_EQ(partial.filledReasons(), 2);
    EXPECT_EQ(partial.selfXp(), 6);
}

TEST(BrainAndMindExercise, SpellingCheckOfBought)
{
    const QString word = QStringLiteral("BOUGHT");
    // spellingRight ignores spaces and case. The forwards field must equal the word and the
    // backwards field its reverse, so "BOUGHT" in both fields fails, as do extra letters and empty
    // fields.
    const struct {
        const char *forwards;
        const char *backwards;
        bool right;
    } cases[] = {
        {"BOUGHT", "THGUOB", true},
        {"b o u g h t", "t h g u o b", true}, // spaces and case are ignored
        {" Bought ", "thguob", true},
        {"BOUGHT", "BOUGHT", false},          // unreversed in both fields
        {"BAWT", "TWAB", false},
        {"BOUGHTT", "TTHGUOB", false},
        {"", "", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BrainAndMindExerciseState::spellingRight(word, QString::fromUtf8(c.forwards),
                                                           QString::fromUtf8(c.backwards)),
                  c.right)
            << c.forwards << " / " << c.backwards;
    }
    EXPECT_EQ(BrainAndMindExerciseState::spaced(word), QStringLiteral("B O U G H T"));
}

TEST(BrainAndMindExercise, OnlyACheckChangesTheVerdict)
{
    BrainAndMindExerciseState state;
    // Step 0 has no requirement. Step 3 needs a spellingCorrect verdict produced by check.
    EXPECT_TRUE(state.canAdvance(0));
    EXPECT_FALSE(state.canAdvance(3));
    state.forwards = QStringLiteral("bought");
    state.backwards = QStringLiteral("thguob");
    state.check(QStringLiteral("BOUGHT"));
    EXPECT_TRUE(state.canAdvance(3));
    // Editing after a check keeps the last verdict; only the next check recomputes it.
    state.backwards = QStringLiteral("bought");
    EXPECT_TRUE(state.canAdvance(3)) << "editing keeps the last verdict";
    state.check(QStringLiteral("BOUGHT"));
    EXPECT_EQ(state.spellingCorrect, false);
    EXPECT_FALSE(state.canAdvance(3));
}

TEST(UnderstandingStrategyExercise, DemoWordCheckAndExampleLength)
{
    UnderstandingStrategyExerciseState state;
    // "  Aquatic " is accepted for "aquatic", so spaces and case do not matter. "aquatics" fails
    // and sets wordError, and the next editWord clears it.
    state.editWord(QStringLiteral("  Aquatic "));
    EXPECT_TRUE(state.submitWord(QStringLiteral("aquatic")));
    state.editWord(QStringLiteral("aquatics"));
    EXPECT_FALSE(state.submitWord(QStringLiteral("aquatic")));
    EXPECT_TRUE(state.wordError);
    state.editWord(QStringLiteral("aquati"));
    EXPECT_FALSE(state.wordError) << "typing again removes the hint";

    EXPECT_FALSE(state.canAdvance(2));
    // The example is judged after trimming: " fish " fails while "a fish" passes. Step 7 has no
    // such requirement.
    state.example = QStringLiteral(" fish ");
    EXPECT_FALSE(state.canAdvance(2));
    state.example = QStringLiteral("a fish");
    EXPECT_TRUE(state.canAdvance(2));
    EXPECT_TRUE(state.canAdvance(7));
}

TEST(VirtualReadingExercise, BlankAnswerKeepsNextClosedEvenWithTheExampleShown)
{
    VirtualReadingExerciseState state;
    // There is one more step than there are questions. Step 0 needs no answer.
    EXPECT_EQ(VirtualReadingExerciseState::stepCount(5), 6);
    EXPECT_TRUE(state.canAdvance(0));
    state.answers.insert(1, QStringLiteral("   "));
    state.revealed.insert(1);
    // Revealing the example does not count as an answer, so a blank answer keeps the step closed.
    EXPECT_FALSE(state.canAdvance(1));
    state.answers.insert(1, QStringLiteral("rocks grinding"));
    EXPECT_TRUE(state.canAdvance(1));
    // The answer stored under key 1 does not open step 2.
    EXPECT_FALSE(state.canAdvance(2)) << "each question needs its own answer";
}

TEST(HowToLearnAnythingExercise, FiftyEightPlusSeventySixIsOneThirtyFour)
{
    // Only the exact number after trimming counts, so "134.0" and "0134" fail.
    const struct {
        const char *text;
        bool right;
    } cases[] = {{"134", true}, {" 134 ", true}, {"134.0", false}, {"0134", false}, {"124", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(HowToLearnAnythingExerciseState::answerRight(QString::fromUtf8(c.text)), c.right) << c.text;

    HowToLearnAnythingExerciseState state;
    EXPECT_FALSE(state.canAdvance(2));
    state.editAnswer(QStringLiteral("134"));
    state.check();
    EXPECT_TRUE(state.canAdvance(2));
    // editAnswer resets answerCorrect to nullopt, so step 2 closes until the next check. Step 3 is
    // not gated.
    state.editAnswer(QStringLiteral("1345"));
    EXPECT_FALSE(state.answerCorrect.has_value()) << "an edit clears the verdict";
    EXPECT_FALSE(state.canAdvance(2));
    EXPECT_TRUE(state.canAdvance(3));
}

TEST(LessonExercises, SevenLessonsHaveOne)
{
    // how_to_revise has an exercise; phonics and unknown ids have none.
    EXPECT_TRUE(hasLessonExercise(QStringLiteral("how_to_revise")));
    EXPECT_FALSE(hasLessonExercise(QStringLiteral("phonics")));
    EXPECT_FALSE(hasLessonExercise(QStringLiteral("nope")));
}

} // namespace
