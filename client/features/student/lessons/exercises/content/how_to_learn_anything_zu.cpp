/*
 * Holds the how-to-learn lesson for this namespace: seven learning steps, a worked column-addition
 * example, a practice sum, and the method carried into other subjects. The example steps and
 * subject notes live in their own constant arrays, which the main object refers to. A single
 * accessor returns everything.
 */
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

namespace lumivra::content_zu {

namespace {

// Works 24 + 37 step by step. Units: 4+7=11, write 1 and carry 1. Tens: 2+3 plus the carry is 6.
// Result: 61. The digits and column layout inside columnSum are identical across language files,
// while each explanation is translated.
constexpr HowToLearnExampleStep kExampleSteps[] = {
    {.number = 1, .explanation = "Hlela amakholomu, uqondanise Amashumi Namanye.", .columnSum = "  T U\n  2 4\n+ 3 7"},
    {.number = 2,
     .explanation = "Hlanganisa Amanye (4+7=11). Bhala u-1, uthwale u-1.",
     .columnSum = "  T U\n  2 4\n+ 3 7\n----1"},
    {.number = 3,
     .explanation = "Hlanganisa Amashumi (2+3=5) + u-1 othwelwe = 6.",
     .columnSum = "  T U\n  2 4\n+ 3 7\n----61"},
};

// Three subject notes. They must stay declared ahead of kContent, which refers to them.
constexpr HowToLearnSubject kSubjects[] = {
    {.subject = "Izilimi", .text = "\"Izinyathelo\" yimithetho yohlelo lolimi."},
    {.subject = "Isayensi", .text = "Izinyathelo zingaba yindlela yocwaningo."},
    {.subject = "Umlando", .text = "Izinyathelo zingaba yizimbangela nemiphumela."},
};

// exampleSteps and subjects bind to the static arrays above, which lets kContent stay constexpr.
// For the practice prompt, 58 + 76, the units give 8+6=14 (write 4, carry 1) and the tens give
// 5+7+1=13, so the result is 134. That carry into hundreds is something the worked example does
// not show.
constexpr HowToLearnAnythingContent kContent = {
    .title = "Indlela Yokufunda Noma Yini",
    .stepNames = {"Izinyathelo Ezi-7", "Isibonelo Esisebenzile", "Yithuba Lakho", "Noma Yisiphi Isifundo"},
    .stepsIntro = "Ungasebenzisa izinyathelo ezi-7 ezifanayo ukufunda noma yini — kusukela ezibalweni kuya "
                  "ezilimini nasemlandweni:",
    .sevenSteps = {"Khomba umsebenzi okumele uwufunde.", "Funda konke ngezithombe zengqondo.",
                   "Sebenzisa Isu Lokuqonda.", "Khomba izinyathelo zokuxazulula inkinga.",
                   "Bona izinyathelo ezibonelweni ezahlukene.", "Zijwayeze ngemisebenzi eminingi.",
                   "Buyekeza umsebenzi nezinyathelo."},
    .exampleIntro = "Isibonelo: ukuxazulula u-24 + 37 ngendlela yamakholomu.",
    .exampleSteps = kExampleSteps,
    .exampleAnswer = "Impendulo: 24 + 37 = 61",
    .tryPrompt = "Manje zama iphethini efanayo wena: kuyini u-58 + 76?",
    .answerLabel = "Impendulo yakho",
    .checkButton = "Hlola impendulo",
    .rightText = "Kulungile — iphethini ethi ukuhlela -> amanye -> amashumi isebenza njalo!",
    .wrongText = "Akukafiki. Zama ukuhlela amakholomu futhi: 58 + 76.",
    .subjectsIntro = "Ulimi luyashintsha, kodwa indlela ayishintshi:",
    .subjects = kSubjects,
    .closingQuote = "\"Uzofinyelela kuze kufike lapho ukholelwa khona.\"",
};

} // namespace

// Other content namespaces define the same function. Calling through lumivra::content_zu returns
// this text.
const HowToLearnAnythingContent &howToLearnAnything()
{
    // Returns the static object by const reference. It never dangles.
    return kContent;
}

} // namespace lumivra::content_zu
