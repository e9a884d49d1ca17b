/*
 * Defines a three-question multiple-choice quiz on how to revise. Each question points at its own
 * option list, stores the right option as a zero-based index, and carries an explanation.
 * questionLabel numbers the questions with {current} and {total} placeholders, and closing text
 * and a button follow the quiz.
 */
#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"

namespace lumivra::content_af {

namespace {

// Three options. The first question's correctIndex of 1 picks the second one, about finding out
// what you don't know or can't remember.
constexpr const char *kPurposeOptions[] = {
    "Om met die eerste probeerslag 'n hoë punt te kry.",
    "Om presies uit te vind wat ek nie weet of nie kan onthou nie.",
    "Om glad nie my notas te hoef te lees nie.",
};

// Two options. The second question's correctIndex of 1 selects the second entry, the 30% answered
// wrongly.
constexpr const char *kFocusOptions[] = {
    "Alles weer, ook wat ek reg gehad het.",
    "Net die 30% wat ek verkeerd gehad het.",
};

// Here correctIndex is 0, picking the first entry, at least 90%. Inserting an option ahead of it
// would shift the right answer.
constexpr const char *kExitOptions[] = {
    "Wanneer ek minstens 90% kry.",
    "Eers wanneer ek 100% in die hertoets kry.",
};

// Each correctIndex must stay below the length of its own options array, which is 3, 2 and 2 here.
// If the options are reordered, correctIndex must move with them, or the quiz marks the wrong
// choice as correct. Option arrays are declared above so their addresses are constant expressions.
constexpr HowToReviseQuestion kQuestions[] = {
    {.question = "Wat is die hoofdoel daarvan om jouself te toets voordat jy jou notas lees?",
     .options = kPurposeOptions,
     .correctIndex = 1,
     .explanation = "Die eerste toets is 'n kaart van jou gapings: dit wys jou presies waaraan jy jou hersieningstyd "
                    "moet bestee."},
    {.question = "As jy 70% in 'n toets kry, waarop moet jou hersiening fokus?",
     .options = kFocusOptions,
     .correctIndex = 1,
     .explanation = "Die 70% ken jy reeds. Om net aan die 30% te werk wat jy verkeerd gehad het, is wat jou punt "
                    "verhoog, en dit neem baie minder tyd."},
    {.question = "Wanneer beweeg jy van hertoets na klaarmaak met jou hersieningsessie?",
     .options = kExitOptions,
     .correctIndex = 0,
     .explanation = "90% of meer wys dat jy die werk goed geleer het. Om 100% na te jaag, neem baie ekstra tyd wat jy "
                    "beter aan jou volgende onderwerp kan bestee."},
};

// questions takes kQuestions, so the quiz has exactly as many questions as that array holds:
// three. The {current} and {total} tokens in questionLabel must keep their exact braces.
constexpr HowToReviseExerciseContent kContent = {
    .title = "Hoe om te hersien",
    .exitLabel = "Gereed om te hersien",
    .questionLabel = "Vraag {current} van {total}",
    .questions = kQuestions,
    .correct = "Reg!",
    .notQuite = "Nie heeltemal nie.",
    .exitText = "Nou ken jy die stelsel: toets -> leer (net die foute) -> toets weer -> maak klaar.",
    .exitSubtext = "Gereed om dit saam met Nilo in praktyk te bring?",
    .exitButton = "Probeer Hersieningsmeester",
};

} // namespace

// Calling it through lumivra::content_af selects this quiz. Other content namespaces define the
// same name.
const HowToReviseExerciseContent &howToReviseExercise()
{
    // Returns the static object by const reference, so it and the arrays it refers to stay valid
    // for the whole run.
    return kContent;
}

} // namespace lumivra::content_af
