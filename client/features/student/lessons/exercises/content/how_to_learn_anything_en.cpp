#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

namespace lumivra::content_en {

namespace {

constexpr HowToLearnExampleStep kExampleSteps[] = {
    {1, "Set up columns, line up Tens & Units.", "  T U\n  2 4\n+ 3 7"},
    {2, "Add Units (4+7=11). Write 1, carry 1.", "  T U\n  2 4\n+ 3 7\n----1"},
    {3, "Add Tens (2+3=5) + carried 1 = 6.", "  T U\n  2 4\n+ 3 7\n----61"},
};

constexpr HowToLearnSubject kSubjects[] = {
    {"Languages", "The \"steps\" are grammar rules."},
    {"Science", "Steps might be an experimental method."},
    {"History", "Steps could be causes and effects."},
};

constexpr HowToLearnAnythingContent kContent = {
    "How to Learn Anything",
    {"The 7 Steps", "Worked Example", "Your Turn", "Any Subject"},
    "You can use the same 7 steps to learn anything — from math to languages to history:",
    {"Identify the work to be learned.", "Virtual Read everything.", "Apply the Understanding Strategy.",
     "Identify the problem-solving steps.", "See the steps in different examples.", "Practice with many exercises.",
     "Revise the work and steps."},
    "Example: solving 24 + 37 with the Column Method.",
    kExampleSteps,
    "Answer: 24 + 37 = 61",
    "Now try the same pattern yourself: what is 58 + 76?",
    "Your answer",
    "Check answer",
    "Correct — the same setup -> units -> tens pattern works every time!",
    "Not quite. Try setting up the columns again: 58 + 76.",
    "The language changes, but the method doesn't:",
    kSubjects,
    "\"You will achieve as far as you believe.\"",
};

} // namespace

const HowToLearnAnythingContent &howToLearnAnything()
{
    return kContent;
}

} // namespace lumivra::content_en
