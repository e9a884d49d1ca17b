#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"

namespace lumivra::content_es {

namespace {

constexpr UnderstandingStrategyContent kContent = {
    .title = "La estrategia de comprensión",
    .stepNames = {"Identifica", "Significado", "Ejemplo", "Imagen y sonido", "Emoción", "Velo", "Óyelo", "Hecho"},
    .identifyText = "Lee esta frase: «La criatura acuática nadó a gran profundidad». ¿Ves una imagen clara? Si "
                    "«acuática» te resulta borrosa, ¡esa es tu palabra!",
    .wordLabel = "Escribe la palabra que no conoces",
    .wordHint = "p. ej., acuática",
    .wordError = "Escribe «acuática» para continuar con esta demostración.",
    .demoWord = "acuática",
    .meaningText = "La buscas: acuático significa que vive o tiene lugar en el agua o sobre ella.",
    .meaningQuestion = "¿Hay alguna palabra en la definición que no conozcas?",
    .exampleText = "Para demostrar que lo entiendes, describe tu propio ejemplo de algo acuático.",
    .exampleHint = "Veo un tiburón nadando...",
    .pictureText = "Cierra los ojos. Imagina tu ejemplo: «{example}». Ahora añade el sonido del agua que salpica o "
                   "de las burbujas que explotan. 🌊",
    .emotionText = "¿Cómo te sientes al ver tu ejemplo acuático? ¿Emocionado? ¿Con curiosidad? ¿Asustado? Une una "
                   "emoción fuerte a la escena.",
    .seeItText = "En tu mente, imagina que tu ejemplo lleva escrita con claridad la palabra «ACUÁTICA», como una "
                 "etiqueta.",
    .labelWord = "ACUÁTICA",
    .hearItText = "Imagina una voz en tu cabeza, o a alguien de tu escena, diciendo con claridad: «¡A-CUÁ-ti-ca!»",
    .doneText = "¡Has dominado los 8 pasos! Ahora la palabra «acuática» es tuya.",
    .doneSubtext = "¿Preparado para construir tu propio vocabulario?",
    .doneButton = "Probarlo yo mismo",
};

} // namespace

const UnderstandingStrategyContent &understandingStrategy()
{
    return kContent;
}

} // namespace lumivra::content_es
