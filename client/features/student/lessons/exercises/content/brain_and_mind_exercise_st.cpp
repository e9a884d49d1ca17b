/*
 * Provides the brain-and-mind exercise strings for this namespace. They are stored in one
 * immutable object and reached through a single accessor, so every call yields the same text.
 */
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"

namespace lumivra::content_st {

namespace {

// Entry counts match the other language files: four stepNames and three senses, each pairing an
// emoji with a label. The emoji stay the same across languages while the labels change.
// practiceWord is left as BOUGHT, and phoneticNote quotes that same word, so the two change
// together. notQuite keeps the {word} token byte for byte.
constexpr BrainAndMindExerciseContent kContent = {
    .title = "Boikwetliso ba Boko le Kelello",
    .stepNames = {"Khomputara ya Hao e Matla", "Teko e Potlakileng", "Sephiri sa Mopeleto", "Lesela la Kelello"},
    .neuronsFact = "Na o ne o tseba hore boko ba hao bo na le dinyurone tse ka bang dibilione tse 86? E nngwe le e "
                   "nngwe e ka etsa dikgokahano tse ka fihlang ho 10 000.",
    .hardwareQuote = "\"Boko ba hao ke mochine, kelello ya hao ke lenaneo le o tsamaisang.\"",
    .sensesIntro = "Kelello ya hao e sebetsa tlhahisoleseding ka dikutlo tse tharo tse kgolo tsa kahare:",
    .senses = {{{.emoji = "👁️", .label = "HO BONA (ka mahlo)"},
                {.emoji = "👂", .label = "HO UTLWA (ka ditsebe)"},
                {.emoji = "🖐️", .label = "HO IKUTLWA (ka mmele)"}}},
    .experimentIntro = "Teko e potlakileng: nahana ka kamore ya hao ya ho robala. Bona bethe, mebala, khabote.",
    .experimentQuote = "Jwale leka ho e nahana NTLE le ditshwantsho, medumo kapa maikutlo.",
    .experimentNote = "Ho batla ho sa kgonehe, na ha ho jwalo? Ho nahana ka eng kapa eng, o tlameha ho sebedisa "
                      "dikutlo tsa hao tsa kahare.",
    .spellingIntro = "Batho ba pelang hantle ha ba \"bitse medumo\" feela — ba bona lentswe ka kelello.",
    .phoneticNote = "Ka medumo, \"BOUGHT\" e utlwahala eka B-A-W-T. Ke ka hona re le fosang.",
    .practiceWord = "BOUGHT",
    .colorPrompt = "Kgetha mmala wa lentswe kelellong ya hao:",
    .forwardsLabel = "Le pele ho tloha qalong",
    .backwardsLabel = "Jwale ho tloha qetellong",
    .checkButton = "Hlahloba setshwantsho sa ka sa kelello",
    .perfect = "Ho phethahetse! Setshwantsho sa hao sa kelello se hlakile. ✨",
    .notQuite = "Ha e so nepahale — sheba '{word}' hape kelellong ya hao.",
};

} // namespace

// Calling it through lumivra::content_st selects this translation. The same name in other content
// namespaces selects theirs.
const BrainAndMindExerciseContent &brainAndMindExercise()
{
    // kContent has static storage and is constant-initialized, so the reference is valid from
    // start-up to exit.
    return kContent;
}

} // namespace lumivra::content_st
