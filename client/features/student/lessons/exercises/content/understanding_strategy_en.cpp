#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"

namespace lumivra::content_en {

namespace {

constexpr UnderstandingStrategyContent kContent = {
    .title = "The Understanding Strategy",
    .stepNames = {"Identify", "Meaning", "Example", "Picture & Sound", "Emotion", "See it", "Hear it", "Done"},
    .identifyText = "Read this sentence: \"The aquatic creature swam deep.\" Can you see a clear picture? If "
                    "\"aquatic\" is fuzzy, that's your word!",
    .wordLabel = "Type the word you don't know",
    .wordHint = "e.g. aquatic",
    .wordError = "Try typing \"aquatic\" to continue this demo.",
    .demoWord = "aquatic",
    .meaningText = "You look it up: Aquatic means living or taking place in or on the water.",
    .meaningQuestion = "Are there any words in the definition you don't know?",
    .exampleText = "To show you understand, describe your own example of something aquatic.",
    .exampleHint = "I see a shark swimming...",
    .pictureText = "Close your eyes. Picture your example: \"{example}\". Now add the sounds of water splashing or "
                   "bubbles popping. 🌊",
    .emotionText = "How do you feel watching your aquatic example? Excited? Curious? Scared? Attach a strong emotion "
                   "to the scene.",
    .seeItText = "In your mind, imagine your example has the word \"AQUATIC\" written clearly on it, like a label.",
    .labelWord = "AQUATIC",
    .hearItText = "Imagine a voice in your head, or a person in your scene, clearly saying: \"Uh-KWA-Tik!\"",
    .doneText = "You've mastered the 8 steps! You now own the word \"Aquatic\".",
    .doneSubtext = "Ready to build your own vocabulary?",
    .doneButton = "Try it myself",
};

} // namespace

const UnderstandingStrategyContent &understandingStrategy()
{
    return kContent;
}

} // namespace lumivra::content_en
