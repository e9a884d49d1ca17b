/*
 * Supplies the on-screen text for a four-step beliefs exercise that likens self-belief to a house.
 * The text sits in one immutable object that a single accessor hands out.
 */
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"

namespace lumivra::content_en {

namespace {

// Designated initializers must keep the struct's declaration order. houseParts and houseAnswers
// pair by index, as the two questions and buildLabels repeat: 0 Foundation with Past Experiences,
// 1 Walls with Affirmations, 2 Roof with Expectations. Reordering one array means reordering the
// other.
constexpr BeliefsExerciseContent kContent = {
    .title = "Beliefs Exercise",
    .stepNames = {"The Structure", "Strengthening Foundations", "Realistic Roofs", "Build Yours"},
    .structureIntro = "Your self-belief is like a house. Match each part to what it represents:",
    .houseParts = {"The Foundation", "The Walls", "The Roof"},
    .houseAnswers = {"Past Experiences", "Affirmations", "Expectations"},
    .notQuite = "Not quite — try again!",
    .foundationQuestion = "The Foundation is built from Past Experiences. If you fail a test, how do you process "
                          "that experience?",
    .fixedThought = {.thought = "\"I'm just not a maths person, I'll never get this.\"",
                     .verdict = "That belief weakens the foundation. Try the growth mindset option."},
    .growthThought = {.thought = "\"This specific method didn't work for me yet. I'll try a new strategy next time.\"",
                      .verdict = "Correct! Viewing failure as a data point builds a resilient foundation."},
    .roofQuestion = "The Roof represents your Expectations. If you plant an orange seed today, when should you "
                    "expect fruit?",
    .yearsWord = "years",
    .treeMessages = {"Just planted. Be patient!", "It's growing, but no oranges yet.",
                     "The tree is strong. Almost there!", "Success! Realistic expectations lead to harvest."},
    .buildIntro = "\"1,095 small wins make a massive house.\" Build your own belief now:",
    .buildLabels = {"Past Experience (Foundation)", "Affirmation (Walls)", "Expectation (Roof)"},
    .savingLabel = "Saving...",
    .savedMessage = "Saved to your Beliefs Journal! 🏆",
    .firstBeliefTitle = "My first belief",
};

} // namespace

// Other content namespaces define this same function, so the namespace the caller goes through
// decides which text comes back.
const BeliefsExerciseContent &beliefsExercise()
{
    // kContent is constexpr at namespace scope, so the reference never dangles. The object is also
    // ready before any dynamic initialization runs.
    return kContent;
}

} // namespace lumivra::content_en
