/*
 * Exposes the brain-and-mind exercise text for this namespace through one accessor over a single
 * constant object. The steps move from a brain fact, through three inner senses and a thought
 * experiment, to visualizing and spelling one practice word.
 */
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"

namespace lumivra::content_en {

namespace {

// In senses, the triple braces wrap the member, then its inner array, then each of the three emoji
// and label entries. practiceWord, the word quoted in phoneticNote, and the {word} token in
// notQuite belong together. Change them as a set, and keep the braces of the token exactly as
// written.
constexpr BrainAndMindExerciseContent kContent = {
    .title = "Brain & Mind Exercise",
    .stepNames = {"Your Supercomputer", "Quick Experiment", "The Spelling Secret", "Mental Canvas"},
    .neuronsFact = "Did you know your brain has about 86 billion neurons? Each can make up to 10,000 connections.",
    .hardwareQuote = "\"Your brain is the hardware, and your mind is the software.\"",
    .sensesIntro = "Your mind processes info through three main inner senses:",
    .senses = {{{.emoji = "👁️", .label = "SEE (Visual)"},
                {.emoji = "👂", .label = "HEAR (Auditory)"},
                {.emoji = "🖐️", .label = "FEEL (Kinesthetic)"}}},
    .experimentIntro = "Quick experiment: think about your bedroom. Picture the bed, the colors, the cupboard.",
    .experimentQuote = "Now try to think of it WITHOUT any pictures, sounds, or feelings.",
    .experimentNote = "Almost impossible, right? To think about anything, you must use your inner senses.",
    .spellingIntro = "People who spell well don't just \"sound it out\" — they visualize the word.",
    .phoneticNote = "Phonetically, \"BOUGHT\" sounds like B-A-W-T. That's how we get it wrong.",
    .practiceWord = "BOUGHT",
    .colorPrompt = "Choose a color for the word in your mind:",
    .forwardsLabel = "Spell it forwards",
    .backwardsLabel = "Now backwards",
    .checkButton = "Check my visualization",
    .perfect = "Perfect! Your mental picture is clear. ✨",
    .notQuite = "Not quite — look at '{word}' again in your mind.",
};

} // namespace

// Shares its name with the accessors in the other content namespaces. Which one runs is fixed by
// the namespace at the call site.
const BrainAndMindExerciseContent &brainAndMindExercise()
{
    // kContent is constexpr with static storage, so callers can keep the returned reference
    // indefinitely.
    return kContent;
}

} // namespace lumivra::content_en
