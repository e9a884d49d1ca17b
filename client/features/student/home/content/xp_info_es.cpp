/*
 * Provides the Spanish XP explanation as a constant XpInfoContent and returns it from
 * content_es::xpInfo, filling the same fields as the other language files.
 */
#include "features/student/home/content/XpInfoContent.h"

namespace lumivra::content_es {

namespace {
// The five rule lines follow the same order as the English file. The amounts and the rate of 4 XP
// per minute are literal text, so a figure has to be updated by hand in each language file.
constexpr XpInfoContent kContent = {
    .title = "¿Qué es el XP?",
    .whatIsIt = "Es la moneda del juego Lumivra, un complemento de esta aplicación. Cambia el XP que ganes por tiempo "
                "de juego a razón de 4 XP por minuto.",
    .howHeading = "¿Cómo se gana?",
    .howText = "Ganas XP aprendiendo. Termina una lección por primera vez, completa una evaluación educativa (una "
               "recompensa única por cada prueba), añade razones a tu Diario de creencias y palabras a tu "
               "Constructor de vocabulario. Tus profesores y tus padres también pueden darte XP por el buen trabajo, "
               "el esfuerzo y el buen comportamiento.",
    .rulesHeading = "Formas de ganar XP",
    .rules = {
              "+10 XP — terminar una lección por primera vez",
              "+5 XP — completar una evaluación educativa (una sola vez)",
              "+3 XP — añadir una razón a tu Diario de creencias",
              "+5 XP — añadir una palabra a tu Constructor de vocabulario",
              "¡Y lo que te den tu profesor o tus padres!"},
    .gotIt = "Entendido",
};
} // namespace

// The constant has static storage, so the returned reference stays valid for the whole run.
const XpInfoContent &xpInfo()
{
    return kContent;
}

} // namespace lumivra::content_es
