#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"

namespace lumivra::content_es {

namespace {

constexpr const char *kPurposeOptions[] = {
    "Sacar una nota alta al primer intento.",
    "Descubrir exactamente lo que no sé o no recuerdo.",
    "No tener que leer los apuntes para nada.",
};

constexpr const char *kFocusOptions[] = {
    "Todo otra vez, también lo que acerté.",
    "Solo el 30 % que fallé.",
};

constexpr const char *kExitOptions[] = {
    "Cuando acierto al menos el 90 %.",
    "Solo cuando saco un 100 % en la nueva prueba.",
};

constexpr HowToReviseQuestion kQuestions[] = {
    {.question = "¿Cuál es el objetivo principal de ponerte a prueba antes de leer tus apuntes?",
     .options = kPurposeOptions,
     .correctIndex = 1,
     .explanation = "La primera prueba es un mapa de tus huecos: te muestra exactamente dónde dedicar tu tiempo de "
                    "repaso."},
    {.question = "Si sacas un 70 % en una prueba, ¿en qué deberías centrar tu repaso?",
     .options = kFocusOptions,
     .correctIndex = 1,
     .explanation = "El 70 % ya lo sabes. Trabajar solo el 30 % que fallaste es lo que sube tu nota, y te lleva mucho "
                    "menos tiempo."},
    {.question = "¿Cuándo pasas de volver a ponerte a prueba a terminar tu sesión de repaso?",
     .options = kExitOptions,
     .correctIndex = 0,
     .explanation = "Un 90 % o más demuestra que has aprendido bien el contenido. Perseguir el 100 % lleva mucho tiempo "
                    "extra que aprovecharás mejor en el siguiente tema."},
};

constexpr HowToReviseExerciseContent kContent = {
    .title = "Cómo repasar",
    .exitLabel = "Listo para repasar",
    .questionLabel = "Pregunta {current} de {total}",
    .questions = kQuestions,
    .correct = "¡Correcto!",
    .notQuite = "No exactamente.",
    .exitText = "Ya conoces el sistema: ponte a prueba -> aprende (solo los errores) -> vuelve a ponerte a prueba -> "
                "termina.",
    .exitSubtext = "¿Preparado para ponerlo en práctica con Nilo?",
    .exitButton = "Prueba Maestro del repaso",
};

} // namespace

const HowToReviseExerciseContent &howToReviseExercise()
{
    return kContent;
}

} // namespace lumivra::content_es
