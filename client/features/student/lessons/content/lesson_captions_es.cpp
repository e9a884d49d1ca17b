/*
 * Holds the Spanish lesson captions, seven entries returned as a span by
 * content_es::lessonCaptions. Phonics and reading have no entry here, so with Spanish selected
 * their title and description are found in the English table instead.
 */
#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_es {

namespace {
// A null or empty title or description here would also fall through to English, because
// captionText treats both as missing. lessonId strings must match the catalog ids exactly, since
// the lookup compares bytes.
constexpr LessonCaption kCaptions[] = {
    {.lessonId = "beliefs",
     .title = "Creencias",
     .description = "Descubre cómo las creencias que tienes sobre ti se construyen, no vienen de nacimiento, y cómo construir "
                    "otras que te ayuden a lograr más."},
    {.lessonId = "brain_and_mind",
     .title = "Cerebro y mente",
     .description = "Descubre cómo tu cerebro y tu mente trabajan juntos para que aprendas más rápido y recuerdes lo que "
                    "estudias."},
    {.lessonId = "reading_and_conceptualizing",
     .title = "Leer y conceptualizar",
     .description = "Aprende a convertir las palabras que lees en imágenes en tu mente, para entender y recordar lo que lees, y no "
                    "solo pronunciarlo."},
    {.lessonId = "understanding_strategy",
     .title = "La estrategia de comprensión",
     .description = "Un método de 8 pasos para dominar cualquier palabra, término o símbolo que te frene, para que nada de lo que "
                    "lees u oyes te confunda por mucho tiempo."},
    {.lessonId = "virtual_reading",
     .title = "Lectura virtual",
     .description = "Un método de 4 pasos para leer algo una sola vez y recordarlo, convirtiendo las imágenes mentales en "
                    "recuerdos ricos que usan todos los sentidos."},
    {.lessonId = "how_to_revise",
     .title = "Cómo repasar",
     .description = "Una estrategia de repaso enfocada justo en lo que aún no sabes, para que tu tiempo de estudio rinda más y "
                    "tus notas mejoren."},
    {.lessonId = "how_to_learn_anything",
     .title = "Cómo aprender cualquier cosa",
     .description = "Un método universal de 7 pasos que puedes aplicar a cualquier materia (matemáticas, ciencias, idiomas o "
                    "historia) para aprenderla más rápido y recordarla por más tiempo."},
};
} // namespace

// The span covers the whole constant array, so adding an entry needs no other change here.
LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_es
