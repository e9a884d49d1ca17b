#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_es {

namespace {
constexpr LessonCaption kCaptions[] = {
    {"beliefs", "Creencias",
     "Descubre cómo las creencias que tienes sobre ti se construyen, no vienen de nacimiento, y cómo construir "
     "otras que te ayuden a lograr más."},
    {"brain_and_mind", "Cerebro y mente",
     "Descubre cómo tu cerebro y tu mente trabajan juntos para que aprendas más rápido y recuerdes lo que "
     "estudias."},
    {"reading_and_conceptualizing", "Leer y conceptualizar",
     "Aprende a convertir las palabras que lees en imágenes en tu mente, para entender y recordar lo que lees, y no "
     "solo pronunciarlo."},
    {"understanding_strategy", "La estrategia de comprensión",
     "Un método de 8 pasos para dominar cualquier palabra, término o símbolo que te frene, para que nada de lo que "
     "lees u oyes te confunda por mucho tiempo."},
    {"virtual_reading", "Lectura virtual",
     "Un método de 4 pasos para leer algo una sola vez y recordarlo, convirtiendo las imágenes mentales en "
     "recuerdos ricos que usan todos los sentidos."},
    {"how_to_revise", "Cómo repasar",
     "Una estrategia de repaso enfocada justo en lo que aún no sabes, para que tu tiempo de estudio rinda más y "
     "tus notas mejoren."},
    {"how_to_learn_anything", "Cómo aprender cualquier cosa",
     "Un método universal de 7 pasos que puedes aplicar a cualquier materia (matemáticas, ciencias, idiomas o "
     "historia) para aprenderla más rápido y recordarla por más tiempo."},
};
} // namespace

LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_es
