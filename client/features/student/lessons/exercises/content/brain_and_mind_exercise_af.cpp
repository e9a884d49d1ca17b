/*
 * Provides the text for a four-step brain-and-mind exercise. It covers a neuron fact, three inner
 * senses that each pair an emoji with a label, a bedroom thought experiment, and a spelling drill
 * on one practice word with a colour choice and forwards and backwards spelling. All of it sits in
 * one immutable object behind a single accessor. The {word} placeholder in notQuite must keep its
 * exact braces in every translation.
 */
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"

namespace lumivra::content_af {

namespace {

// The practice word stays English: the exercise trains the spelling of an English word that is not written
// the way it sounds.
constexpr BrainAndMindExerciseContent kContent = {
    .title = "Oefening oor brein en verstand",
    .stepNames = {"Jou superrekenaar", "Vinnige eksperiment", "Die spelgeheim", "Die doek in jou kop"},
    .neuronsFact = "Het jy geweet jou brein het sowat 86 miljard neurone? Elkeen kan tot 10 000 verbindings maak.",
    .hardwareQuote = "\"Jou brein is die hardeware, en jou verstand is die sagteware.\"",
    .sensesIntro = "Jou verstand verwerk inligting met drie belangrike innerlike sintuie:",
    .senses = {{{.emoji = "👁️", .label = "SIEN (visueel)"},
                {.emoji = "👂", .label = "HOOR (ouditief)"},
                {.emoji = "🖐️", .label = "VOEL (kinesteties)"}}},
    .experimentIntro = "Vinnige eksperiment: dink aan jou slaapkamer. Sien die bed, die kleure, die kas.",
    .experimentQuote = "Probeer nou daaraan dink SONDER enige prente, klanke of gevoelens.",
    .experimentNote = "Amper onmoontlik, nè? Om aan enigiets te dink, moet jy jou innerlike sintuie gebruik.",
    .spellingIntro = "Mense wat goed spel, klank nie net die woord uit nie – hulle sien dit in hul gedagtes.",
    .phoneticNote = "Die Engelse woord \"BOUGHT\" klink soos B-O-T. Dis hoe ons dit verkeerd spel.",
    .practiceWord = "BOUGHT",
    .colorPrompt = "Kies 'n kleur vir die woord in jou gedagtes:",
    .forwardsLabel = "Spel dit vorentoe",
    .backwardsLabel = "Nou agteruit",
    .checkButton = "Kontroleer my visualisering",
    .perfect = "Perfek! Jou prent in jou gedagtes is duidelik. ✨",
    .notQuite = "Nie heeltemal nie – kyk weer na '{word}' in jou gedagtes.",
};

} // namespace

// This object is returned only when the function is called through lumivra::content_af. The other
// content namespaces supply their own.
const BrainAndMindExerciseContent &brainAndMindExercise()
{
    // The object has static storage and constant initialization, so the reference is valid for the
    // whole run.
    return kContent;
}

} // namespace lumivra::content_af
