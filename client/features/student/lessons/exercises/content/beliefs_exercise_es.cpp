/*
 * Gives the house-metaphor beliefs exercise its strings for this namespace. They come from one
 * constant object behind one accessor. Nothing here changes at run time, so every call sees the
 * same text.
 */
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"

namespace lumivra::content_es {

namespace {

// The unnamed namespace gives kContent internal linkage, which lets every language file reuse the
// name kContent without a linker clash. The three houseParts line up by position with the three
// houseAnswers and the three buildLabels. A translation must keep that order, or the matching step
// pairs the wrong part and meaning.
constexpr BeliefsExerciseContent kContent = {
    .title = "Ejercicio sobre las creencias",
    .stepNames = {"La estructura", "Cimientos más fuertes", "Tejados realistas", "Construye la tuya"},
    .structureIntro = "La confianza en ti mismo es como una casa. Une cada parte con lo que representa:",
    .houseParts = {"Los cimientos", "Las paredes", "El tejado"},
    .houseAnswers = {"Experiencias pasadas", "Afirmaciones", "Expectativas"},
    .notQuite = "Casi. ¡Inténtalo otra vez!",
    .foundationQuestion = "Los cimientos se construyen con las experiencias pasadas. Si suspendes un examen, ¿cómo "
                          "vives esa experiencia?",
    .fixedThought = {.thought = "«Las matemáticas no son lo mío; nunca lo voy a entender».",
                     .verdict = "Esa creencia debilita los cimientos. Prueba la opción de la mentalidad de "
                                "crecimiento."},
    .growthThought = {.thought = "«Este método en concreto todavía no me ha funcionado. La próxima vez probaré otra "
                                 "estrategia».",
                      .verdict = "¡Correcto! Ver el fracaso como un dato más construye unos cimientos resistentes."},
    .roofQuestion = "El tejado representa tus expectativas. Si hoy plantas una semilla de naranja, ¿cuándo deberías "
                    "esperar fruta?",
    .yearsWord = "años",
    .treeMessages = {"Recién plantada. ¡Ten paciencia!", "Está creciendo, pero todavía no hay naranjas.",
                     "El árbol está fuerte. ¡Ya casi está!",
                     "¡Lo conseguiste! Las expectativas realistas llevan a la cosecha."},
    .buildIntro = "«1095 pequeños logros levantan una casa enorme». Construye ahora tu propia creencia:",
    .buildLabels = {"Experiencia pasada (cimientos)", "Afirmación (paredes)", "Expectativa (tejado)"},
    .savingLabel = "Guardando...",
    .savedMessage = "¡Guardado en tu Diario de creencias! 🏆",
    .firstBeliefTitle = "Mi primera creencia",
};

} // namespace

// Only this function is visible outside the file. It takes no arguments and has no failure path.
const BeliefsExerciseContent &beliefsExercise()
{
    // Returns the static object by const reference, so callers may keep the reference for the rest
    // of the program. The return itself copies nothing.
    return kContent;
}

} // namespace lumivra::content_es
