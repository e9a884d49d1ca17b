/*
 * Lays out a four-step lesson on a seven-step learning method. A column-addition example is shown
 * step by step, the learner then tries a similar sum, and the method is carried over to other
 * subjects. The example steps and subject lines live in separate constant arrays that the main
 * content object refers to. Everything is reached through one accessor.
 */
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

namespace lumivra::content_af {

namespace {

// The worked example traces 24 + 37 = 61: units 4+7=11, write 1 and carry 1, then tens 2+3 plus
// the carried 1 = 6. Each columnSum is several lines joined by \n. Steps 2 and 3 add a dashed line
// holding the digits written so far, first 1, then 61.
constexpr HowToLearnExampleStep kExampleSteps[] = {
    {.number = 1, .explanation = "Stel kolomme op en lyn die tiene en ene uit.", .columnSum = "  T E\n  2 4\n+ 3 7"},
    {.number = 2, .explanation = "Tel die ene bymekaar (4+7=11). Skryf 1, dra 1 oor.",
     .columnSum = "  T E\n  2 4\n+ 3 7\n----1"},
    {.number = 3, .explanation = "Tel die tiene bymekaar (2+3=5) + die oorgedraagde 1 = 6.",
     .columnSum = "  T E\n  2 4\n+ 3 7\n----61"},
};

// Three subjects, each with its own reading of what the steps mean there.
constexpr HowToLearnSubject kSubjects[] = {
    {.subject = "Tale", .text = "Die \"stappe\" is grammatikareëls."},
    {.subject = "Wetenskap", .text = "Die stappe kan 'n eksperimentele metode wees."},
    {.subject = "Geskiedenis", .text = "Die stappe kan oorsake en gevolge wees."},
};

// exampleSteps and subjects take the arrays above. These must be declared first and have static
// storage, so kContent can refer to them in a constant expression. sevenSteps holds seven strings,
// matching the seven promised in stepsIntro and stepNames.
constexpr HowToLearnAnythingContent kContent = {
    .title = "Hoe om enigiets te leer",
    .stepNames = {"Die 7 stappe", "Uitgewerkte voorbeeld", "Jou beurt", "Enige vak"},
    .stepsIntro = "Jy kan dieselfde 7 stappe gebruik om enigiets te leer – van wiskunde tot tale en geskiedenis:",
    .sevenSteps = {"Identifiseer die werk wat geleer moet word.", "Lees alles virtueel.",
                   "Pas die Begripstrategie toe.", "Identifiseer die probleemoplossingstappe.",
                   "Sien die stappe in verskillende voorbeelde.", "Oefen met baie oefeninge.",
                   "Hersien die werk en die stappe."},
    .exampleIntro = "Voorbeeld: los 24 + 37 op met die kolommetode.",
    .exampleSteps = kExampleSteps,
    .exampleAnswer = "Antwoord: 24 + 37 = 61",
    .tryPrompt = "Probeer nou self dieselfde patroon: hoeveel is 58 + 76?",
    .answerLabel = "Jou antwoord",
    .checkButton = "Kontroleer antwoord",
    .rightText = "Reg! Dieselfde patroon – kolomme -> ene -> tiene – werk elke keer.",
    .wrongText = "Nie heeltemal nie. Probeer weer om die kolomme op te stel: 58 + 76.",
    .subjectsIntro = "Die taal verander, maar die metode nie:",
    .subjects = kSubjects,
    .closingQuote = "\"Jy sal so ver kom as wat jy glo.\"",
};

} // namespace

// Calling it through lumivra::content_af selects this text. Other content namespaces define the
// same function.
const HowToLearnAnythingContent &howToLearnAnything()
{
    // Returns the static object by const reference, so the arrays it refers to stay alive as long
    // as it does.
    return kContent;
}

} // namespace lumivra::content_af
