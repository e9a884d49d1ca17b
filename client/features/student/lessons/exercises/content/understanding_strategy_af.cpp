#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"

namespace lumivra::content_af {

namespace {

constexpr UnderstandingStrategyContent kContent = {
    .title = "Die begripstrategie",
    .stepNames = {"Identifiseer", "Betekenis", "Voorbeeld", "Prent en klank", "Emosie", "Sien dit", "Hoor dit",
                  "Klaar"},
    .identifyText = "Lees hierdie sin: \"Die akwatiese wese het diep geswem.\" Kan jy 'n duidelike prent sien? As "
                    "\"akwatiese\" vaag is, is dit jou woord!",
    .wordLabel = "Tik die woord wat jy nie ken nie",
    .wordHint = "bv. akwatiese",
    .wordError = "Tik \"akwatiese\" om met hierdie demonstrasie voort te gaan.",
    .demoWord = "akwatiese",
    .meaningText = "Jy slaan dit na: akwaties beteken wat in of op die water leef of plaasvind.",
    .meaningQuestion = "Is daar enige woorde in die definisie wat jy nie ken nie?",
    .exampleText = "Om te wys dat jy dit verstaan, beskryf jou eie voorbeeld van iets akwaties.",
    .exampleHint = "Ek sien 'n haai wat swem ...",
    .pictureText = "Maak jou oë toe. Sien jou voorbeeld: \"{example}\". Voeg nou die geluide by van water wat spat of "
                   "borrels wat bars. 🌊",
    .emotionText = "Hoe voel jy terwyl jy na jou akwatiese voorbeeld kyk? Opgewonde? Nuuskierig? Bang? Koppel 'n "
                   "sterk emosie aan die toneel.",
    .seeItText = "Stel jou in jou gedagtes voor dat die woord \"AKWATIES\" duidelik op jou voorbeeld geskryf staan, "
                 "soos 'n etiket.",
    .labelWord = "AKWATIES",
    .hearItText = "Stel jou 'n stem in jou kop voor, of iemand in jou toneel, wat duidelik sê: \"Ak-WAA-ties!\"",
    .doneText = "Jy het die 8 stappe bemeester! Die woord \"akwaties\" is nou joune.",
    .doneSubtext = "Gereed om jou eie woordeskat te bou?",
    .doneButton = "Probeer dit self",
};

} // namespace

const UnderstandingStrategyContent &understandingStrategy()
{
    return kContent;
}

} // namespace lumivra::content_af
