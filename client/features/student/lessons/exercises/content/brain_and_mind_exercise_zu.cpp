/*
 * Supplies the brain-and-mind exercise text for this namespace from one constant object behind one
 * accessor. The object is never modified, so repeated calls always return the same strings.
 */
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"

namespace lumivra::content_zu {

namespace {

// The three senses entries keep the same emoji and order as every other language, with only the
// labels translated. practiceWord stays BOUGHT to match the word quoted in phoneticNote. notQuite
// places the {word} token after the u- prefix, and the braces must stay intact. Narrow literals
// hold the emoji and sparkle in the execution character set, which must be UTF-8 for them to
// survive.
constexpr BrainAndMindExerciseContent kContent = {
    .title = "Umsebenzi Wobuchopho Nengqondo",
    .stepNames = {"Ikhompyutha Yakho Enamandla", "Ucwaningo Olusheshayo", "Imfihlo Yokupela", "Indwangu Yengqondo"},
    .neuronsFact = "Ubuwazi ukuthi ubuchopho bakho bunamanyuroni acishe abe yizigidi eziyizinkulungwane ezingu-86? "
                   "Ngalinye lingenza ukuxhumana okufika ku-10 000.",
    .hardwareQuote = "\"Ubuchopho bakho buwumshini, ingqondo yakho iwuhlelo oluwusebenzisayo.\"",
    .sensesIntro = "Ingqondo yakho icubungula ulwazi ngezinzwa ezintathu ezinkulu zangaphakathi:",
    .senses = {{{.emoji = "👁️", .label = "UKUBONA (Ngamehlo)"},
                {.emoji = "👂", .label = "UKUZWA (Ngezindlebe)"},
                {.emoji = "🖐️", .label = "UKUZWELA (Ngomzimba)"}}},
    .experimentIntro = "Ucwaningo olusheshayo: cabanga ngekamelo lakho. Bona umbhede, imibala, ikhabethe.",
    .experimentQuote = "Manje zama ukulicabanga NGAPHANDLE kwezithombe, imisindo noma imizwa.",
    .experimentNote = "Cishe akunakwenzeka, akunjalo? Ukuze ucabange nganoma yini, kumele usebenzise izinzwa "
                      "zakho zangaphakathi.",
    .spellingIntro = "Abantu abapela kahle abagcini nje \"ngokuzwakalisa\" — babona igama ngeso lengqondo.",
    .phoneticNote = "Ngomsindo, elithi \"BOUGHT\" lizwakala sengathi B-A-W-T. Yingakho silipela kabi.",
    .practiceWord = "BOUGHT",
    .colorPrompt = "Khetha umbala wegama engqondweni yakho:",
    .forwardsLabel = "Lipele usuka phambili",
    .backwardsLabel = "Manje usuka emuva",
    .checkButton = "Hlola isithombe sami sengqondo",
    .perfect = "Kuhle kakhulu! Isithombe sakho sengqondo sicacile. ✨",
    .notQuite = "Akukafiki — buka u-'{word}' futhi engqondweni yakho.",
};

} // namespace

// Other content namespaces define this same function. The namespace the caller uses decides which
// text it gets.
const BrainAndMindExerciseContent &brainAndMindExercise()
{
    // Returns the static object by const reference. The reference stays valid for the program's
    // lifetime.
    return kContent;
}

} // namespace lumivra::content_zu
