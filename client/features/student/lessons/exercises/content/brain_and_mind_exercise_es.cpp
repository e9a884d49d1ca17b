/*
 * Holds the brain-and-mind exercise text for this namespace in one constant object returned by a
 * single accessor. The senses list pairs each of three emoji with a label. The spelling step works
 * on practiceWord, and notQuite keeps a {word} placeholder that must stay spelled exactly as in
 * the other languages. Guillemets here are ordinary characters inside the literals and need no
 * escaping.
 */
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"

namespace lumivra::content_es {

namespace {

// The practice word stays English: the exercise trains the spelling of an English word that is not written
// the way it sounds.
constexpr BrainAndMindExerciseContent kContent = {
    .title = "Ejercicio Cerebro y mente",
    .stepNames = {"Tu superordenador", "Experimento rápido", "El secreto de la ortografía", "Lienzo mental"},
    .neuronsFact = "¿Sabías que tu cerebro tiene unos 86 000 millones de neuronas? Cada una puede formar hasta "
                   "10 000 conexiones.",
    .hardwareQuote = "«Tu cerebro es el hardware y tu mente es el software».",
    .sensesIntro = "Tu mente procesa la información con tres sentidos interiores principales:",
    .senses = {{{.emoji = "👁️", .label = "VER (visual)"},
                {.emoji = "👂", .label = "OÍR (auditivo)"},
                {.emoji = "🖐️", .label = "SENTIR (kinestésico)"}}},
    .experimentIntro = "Experimento rápido: piensa en tu habitación. Imagina la cama, los colores, el armario.",
    .experimentQuote = "Ahora intenta pensar en ella SIN ninguna imagen, sonido ni sensación.",
    .experimentNote = "Casi imposible, ¿verdad? Para pensar en cualquier cosa tienes que usar tus sentidos "
                      "interiores.",
    .spellingIntro = "Quienes escriben bien no se guían solo por cómo suena una palabra: la visualizan.",
    .phoneticNote = "La palabra inglesa «BOUGHT» suena como B-O-T. Por eso nos equivocamos al escribirla.",
    .practiceWord = "BOUGHT",
    .colorPrompt = "Elige un color para la palabra en tu mente:",
    .forwardsLabel = "Deletréala hacia delante",
    .backwardsLabel = "Ahora hacia atrás",
    .checkButton = "Comprobar mi visualización",
    .perfect = "¡Perfecto! Tu imagen mental es clara. ✨",
    .notQuite = "Casi. Vuelve a mirar «{word}» en tu mente.",
};

} // namespace

// The only symbol this file exports. Other content namespaces each define a function with the same
// name.
const BrainAndMindExerciseContent &brainAndMindExercise()
{
    // Because the object is constexpr at namespace scope, the reference never dangles. The return
    // itself makes no copy.
    return kContent;
}

} // namespace lumivra::content_es
