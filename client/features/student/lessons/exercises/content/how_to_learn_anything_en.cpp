/*
 * Provides a how-to-learn lesson in four steps: seven learning steps, a worked column-addition
 * example, a practice sum, and the same method applied to other subjects. Separate constant arrays
 * hold the example steps and subject notes, and the main object refers to them. One accessor
 * returns the whole set.
 */
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

namespace lumivra::content_en {

namespace {

// Traces 24 + 37: units 4+7=11, so write 1 and carry 1; tens 2+3+1=6; result 61. Each columnSum
// grows one output line at a time. Lines are split by \n, and the last line carries the digits
// produced so far.
constexpr HowToLearnExampleStep kExampleSteps[] = {
    {.number = 1, .explanation = "Set up columns, line up Tens & Units.", .columnSum = "  T U\n  2 4\n+ 3 7"},
    {.number = 2, .explanation = "Add Units (4+7=11). Write 1, carry 1.", .columnSum = "  T U\n  2 4\n+ 3 7\n----1"},
    {.number = 3, .explanation = "Add Tens (2+3=5) + carried 1 = 6.", .columnSum = "  T U\n  2 4\n+ 3 7\n----61"},
};

// Declared before kContent because kContent refers to it.
constexpr HowToLearnSubject kSubjects[] = {
    {.subject = "Languages", .text = "The \"steps\" are grammar rules."},
    {.subject = "Science", .text = "Steps might be an experimental method."},
    {.subject = "History", .text = "Steps could be causes and effects."},
};

// The practice prompt, 58 + 76, follows the same pattern but also carries into hundreds: 8+6=14,
// write 4 carry 1, then 5+7+1=13, giving 134. The worked example never shows that carry.
// sevenSteps keeps seven entries to match the count in stepsIntro.
constexpr HowToLearnAnythingContent kContent = {
    .title = "How to Learn Anything",
    .stepNames = {"The 7 Steps", "Worked Example", "Your Turn", "Any Subject"},
    .stepsIntro = "You can use the same 7 steps to learn anything — from math to languages to history:",
    .sevenSteps = {"Identify the work to be learned.", "Virtual Read everything.", "Apply the Understanding Strategy.",
                   "Identify the problem-solving steps.", "See the steps in different examples.", "Practice with many exercises.",
                   "Revise the work and steps."},
    .exampleIntro = "Example: solving 24 + 37 with the Column Method.",
    .exampleSteps = kExampleSteps,
    .exampleAnswer = "Answer: 24 + 37 = 61",
    .tryPrompt = "Now try the same pattern yourself: what is 58 + 76?",
    .answerLabel = "Your answer",
    .checkButton = "Check answer",
    .rightText = "Correct — the same setup -> units -> tens pattern works every time!",
    .wrongText = "Not quite. Try setting up the columns again: 58 + 76.",
    .subjectsIntro = "The language changes, but the method doesn't:",
    .subjects = kSubjects,
    .closingQuote = "\"You will achieve as far as you believe.\"",
};

} // namespace

// Same name as in the other content namespaces. The caller's namespace picks this version.
const HowToLearnAnythingContent &howToLearnAnything()
{
    // kContent and the arrays it refers to have static storage, so the reference stays valid for
    // the whole run.
    return kContent;
}

} // namespace lumivra::content_en
