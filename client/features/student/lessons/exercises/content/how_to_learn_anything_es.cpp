/*
 * Holds the how-to-learn lesson text for this namespace: seven general learning steps, a
 * column-addition walkthrough, a practice prompt, and notes on using the method in other subjects.
 * The walkthrough and subject notes are separate constant arrays referenced by the main object,
 * and a single accessor returns it.
 */
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

namespace lumivra::content_es {

namespace {

// Walks through 24 + 37. Step 2 adds units, 4+7=11, writing 1 and carrying 1. Step 3 adds tens,
// 2+3=5, plus the carried 1 for 6, so the sum is 61. columnSum uses \n for line breaks, and its
// last line lists the answer digits written so far.
constexpr HowToLearnExampleStep kExampleSteps[] = {
    {.number = 1, .explanation = "Coloca las columnas y alinea decenas y unidades.", .columnSum = "  D U\n  2 4\n+ 3 7"},
    {.number = 2, .explanation = "Suma las unidades (4+7=11). Escribe 1 y llevas 1.",
     .columnSum = "  D U\n  2 4\n+ 3 7\n----1"},
    {.number = 3, .explanation = "Suma las decenas (2+3=5) + el 1 que llevabas = 6.",
     .columnSum = "  D U\n  2 4\n+ 3 7\n----61"},
};

// Three subject notes. The guillemets are ordinary characters inside the literal.
constexpr HowToLearnSubject kSubjects[] = {
    {.subject = "Idiomas", .text = "Los «pasos» son las reglas gramaticales."},
    {.subject = "Ciencias", .text = "Los pasos pueden ser un método experimental."},
    {.subject = "Historia", .text = "Los pasos pueden ser causas y consecuencias."},
};

// Both exampleSteps and subjects point at the static arrays declared above, which is why those
// arrays come first. The practice sum 58 + 76 works out as 8+6=14, write 4 carry 1, then 5+7+1=13,
// giving 134.
constexpr HowToLearnAnythingContent kContent = {
    .title = "Cómo aprender cualquier cosa",
    .stepNames = {"Los 7 pasos", "Ejemplo resuelto", "Te toca", "Cualquier asignatura"},
    .stepsIntro = "Puedes usar los mismos 7 pasos para aprender cualquier cosa, desde matemáticas hasta idiomas o "
                  "historia:",
    .sevenSteps = {"Identifica lo que tienes que aprender.", "Haz una lectura virtual de todo.",
                   "Aplica la Estrategia de comprensión.", "Identifica los pasos para resolver el problema.",
                   "Observa los pasos en distintos ejemplos.", "Practica con muchos ejercicios.",
                   "Repasa el contenido y los pasos."},
    .exampleIntro = "Ejemplo: resolver 24 + 37 con el método de columnas.",
    .exampleSteps = kExampleSteps,
    .exampleAnswer = "Resultado: 24 + 37 = 61",
    .tryPrompt = "Ahora prueba tú el mismo patrón: ¿cuánto es 58 + 76?",
    .answerLabel = "Tu respuesta",
    .checkButton = "Comprobar respuesta",
    .rightText = "¡Correcto! El mismo patrón (columnas -> unidades -> decenas) funciona siempre.",
    .wrongText = "Casi. Vuelve a colocar las columnas: 58 + 76.",
    .subjectsIntro = "El lenguaje cambia, pero el método no:",
    .subjects = kSubjects,
    .closingQuote = "«Llegarás tan lejos como creas que puedes llegar».",
};

} // namespace

// Selected when the caller goes through lumivra::content_es. Other content namespaces each provide
// their own.
const HowToLearnAnythingContent &howToLearnAnything()
{
    // Returns the constant object by reference. It remains valid from program start to exit.
    return kContent;
}

} // namespace lumivra::content_es
