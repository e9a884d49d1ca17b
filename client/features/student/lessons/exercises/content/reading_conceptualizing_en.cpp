#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"

namespace lumivra::content_en {

namespace {

constexpr const char *kSkyOptions[] = {"Blue", "Violet"};
constexpr const char *kPlaceOptions[] = {"In a field", "In a city"};
constexpr const char *kMoveOptions[] = {"Aggressively", "Gently"};

constexpr QuizQuestionContent kQuiz[] = {
    {.question = "What color was the sky in your mind?", .options = kSkyOptions, .correctIndex = 1},
    {.question = "Where was the robot standing?", .options = kPlaceOptions, .correctIndex = 0},
    {.question = "How did the robot move?", .options = kMoveOptions, .correctIndex = 1},
};

constexpr ReadingConceptualizingContent kContent = {
    .title = "Reading for Meaning",
    .stepNames = {"See the Words", "The Inner Voice", "Create a Mind Video", "The Story", "Check Your Meaning"},
    .seeWordsIntro = "Step 1: physically see the words clearly.",
    .sentence = "The cat jumped through the window.",
    .blurryNote = "If words are blurry, you might need glasses! You can't understand what you can't see.",
    .innerVoiceIntro = "Step 2: most of us sound out letters in our head — that's phonics.",
    .trySaying = "Try saying this silently to yourself:",
    .missNote = "But many people stop here and miss the most important part...",
    .mindVideoIntro = "Step 3: words are like paint — they should paint a picture or video in your mind.",
    .thinkAgain = "Think about that cat again:",
    .videoQuestions = {"Is it a house cat or a tiger?", "Is it your bedroom window?", "Is it jumping in or out?",
                       "Is it moving fast or slow?"},
    .storyIntro = "Now use Step 3 to build a video in your mind for this short story:",
    .story = "An enormous silver robot stood alone in the middle of a golden wheat field, under a glowing violet sky. Very "
             "slowly, it bent down and gently lifted a tiny blue flower in its giant metal hands.",
    .storyNote = "Take 10 seconds to \"paint\" this video in your mind before continuing.",
    .quiz = kQuiz,
};

} // namespace

const ReadingConceptualizingContent &readingConceptualizing()
{
    return kContent;
}

} // namespace lumivra::content_en
