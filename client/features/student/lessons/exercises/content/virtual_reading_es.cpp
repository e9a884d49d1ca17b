/*
 * Holds the Spanish text of the virtual reading exercise, built at compile time: an earthquake
 * passage, its labels, and five questions asking what the student pictured, heard and felt while
 * reading, each with a model answer. virtualReading() gives the caller a reference to this one
 * object. The field names and the count of five questions match the other language files, which
 * sit in sibling namespaces.
 */
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

namespace lumivra::content_es {

namespace {

// Spanish questions open with ¿. The quoted phrase in the fifth uses « » rather than double
// quotes, so it needs no escaping. The strings hold accented characters, so the compiler must read
// this file in the encoding it is saved in.
constexpr QContent kQuestions[] = {
    {.question = "¿Qué vídeo creaste en tu mente de las placas tectónicas rozando una contra otra?",
     .exampleAnswer = "Vi dos enormes bloques de roca oscura en lo más profundo de la tierra, empujándose y rozándose "
                      "despacio hasta que uno de ellos dio un tirón repentino y pasó junto al otro."},
    {.question = "¿Qué sonido oíste cuando la energía acumulada se liberó de golpe?",
     .exampleAnswer = "Un crujido profundo y atronador, como el tronco de un árbol gigante al partirse, seguido de un "
                      "largo retumbar que se alejaba bajo tierra."},
    {.question = "En tu mente, ¿en qué se diferenciaba el terremoto pequeño que nadie notó del grande y destructivo?",
     .exampleAnswer = "En el pequeño, un vaso de agua sobre la mesa solo tembló un momento; en el grande, los edificios "
                      "se balanceaban, las ventanas estallaban y la carretera se abría en dos."},
    {.question = "¿Qué emoción uniste al temblor?",
     .exampleAnswer = "Sentí miedo, con el corazón a mil mientras el suelo se movía bajo mis pies, y luego un alivio "
                      "enorme cuando por fin dejó de temblar."},
    {.question = "¿Qué imagen creó en tu mente «las ondas sísmicas viajan por el suelo»?",
     .exampleAnswer = "Me imaginé las ondas que se forman al tirar una piedra a un estanque, solo que el estanque era el "
                      "suelo y las ondas hacían que las casas subieran y bajaran a su paso."},
};

// Designators are listed in declaration order, as C++20 requires. Each passage fragment ends in a
// space because adjacent literals are glued together with nothing between them.
constexpr VirtualReadingContent kContent = {
    .title = "Lectura virtual",
    .passageLabel = "El texto",
    .questionWord = "Pregunta",
    .ofWord = "de",
    .intro = "Lee el texto de abajo y después practicaremos cómo visualizarlo.",
    .passage = "Los terremotos son movimientos repentinos de la corteza terrestre causados por la liberación de la "
               "tensión acumulada a lo largo de las fallas o por la actividad volcánica. La corteza está dividida en "
               "enormes piezas llamadas placas tectónicas, que se rozan lentamente, se empujan o se separan unas de "
               "otras. Cuando sus bordes se quedan atascados, la tensión se acumula durante años hasta que la roca se "
               "desplaza de repente y libera su energía en una sacudida violenta. Las ondas sísmicas viajan por el "
               "suelo desde ese punto como las ondas en un estanque y hacen temblar la superficie. La mayoría de los "
               "terremotos son tan pequeños que nadie los nota, pero los grandes pueden derribar edificios, agrietar "
               "carreteras y provocar deslizamientos de tierra o tsunamis. Los científicos miden los terremotos con "
               "unos instrumentos llamados sismómetros y usan lo que aprenden para diseñar edificios más seguros.",
    .answerHint = "Describe aquí tu imagen mental o lo que piensas...",
    .showExample = "Ver un ejemplo de visualización",
    .questions = kQuestions,
};

} // namespace

// Hands out the single static object; no copy is made per call.
const VirtualReadingContent &virtualReading()
{
    return kContent;
}

} // namespace lumivra::content_es
