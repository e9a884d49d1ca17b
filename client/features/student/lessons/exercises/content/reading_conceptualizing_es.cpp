#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"

namespace lumivra::content_es {

namespace {

constexpr const char *kSkyOptions[] = {"Azul", "Violeta"};
constexpr const char *kPlaceOptions[] = {"En un campo", "En una ciudad"};
constexpr const char *kMoveOptions[] = {"Con brusquedad", "Con suavidad"};

constexpr QuizQuestionContent kQuiz[] = {
    {.question = "¿De qué color era el cielo en tu mente?", .options = kSkyOptions, .correctIndex = 1},
    {.question = "¿Dónde estaba el robot?", .options = kPlaceOptions, .correctIndex = 0},
    {.question = "¿Cómo se movía el robot?", .options = kMoveOptions, .correctIndex = 1},
};

constexpr ReadingConceptualizingContent kContent = {
    .title = "Leer comprendiendo",
    .stepNames = {"Ver las palabras", "La voz interior", "Crea un vídeo mental", "El cuento", "Comprueba lo que has entendido"},
    .seeWordsIntro = "Paso 1: ve las palabras con claridad.",
    .sentence = "El gato saltó por la ventana.",
    .blurryNote = "Si ves las palabras borrosas, ¡quizá necesites gafas! No puedes entender lo que no puedes ver.",
    .innerVoiceIntro = "Paso 2: la mayoría pronunciamos las letras en nuestra cabeza; eso es la fonética.",
    .trySaying = "Prueba a decirte esto en silencio:",
    .missNote = "Pero mucha gente se queda aquí y se pierde la parte más importante...",
    .mindVideoIntro = "Paso 3: las palabras son como pintura; deberían pintar una imagen o un vídeo en tu mente.",
    .thinkAgain = "Vuelve a pensar en ese gato:",
    .videoQuestions = {"¿Es un gato doméstico o un tigre?", "¿Es la ventana de tu habitación?",
                       "¿Salta hacia dentro o hacia fuera?", "¿Se mueve rápido o despacio?"},
    .storyIntro = "Ahora usa el paso 3 para crear en tu mente un vídeo de este cuento corto:",
    .story = "Un enorme robot plateado estaba solo en medio de un campo de trigo dorado, bajo un cielo violeta "
             "resplandeciente. Muy despacio, se agachó y levantó con cuidado una diminuta flor azul con sus "
             "gigantescas manos de metal.",
    .storyNote = "Tómate 10 segundos para «pintar» este vídeo en tu mente antes de seguir.",
    .quiz = kQuiz,
};

} // namespace

const ReadingConceptualizingContent &readingConceptualizing()
{
    return kContent;
}

} // namespace lumivra::content_es
