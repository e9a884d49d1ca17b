#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"

namespace lumivra::content_af {

namespace {

constexpr const char *kSkyOptions[] = {"Blou", "Pers"};
constexpr const char *kPlaceOptions[] = {"In 'n veld", "In 'n stad"};
constexpr const char *kMoveOptions[] = {"Aggressief", "Saggies"};

constexpr QuizQuestionContent kQuiz[] = {
    {.question = "Watter kleur was die lug in jou gedagtes?", .options = kSkyOptions, .correctIndex = 1},
    {.question = "Waar het die robot gestaan?", .options = kPlaceOptions, .correctIndex = 0},
    {.question = "Hoe het die robot beweeg?", .options = kMoveOptions, .correctIndex = 1},
};

constexpr ReadingConceptualizingContent kContent = {
    .title = "Lees met begrip",
    .stepNames = {"Sien die woorde", "Die innerlike stem", "Skep 'n kopvideo", "Die storie", "Toets jou begrip"},
    .seeWordsIntro = "Stap 1: sien die woorde fisies duidelik.",
    .sentence = "Die kat het deur die venster gespring.",
    .blurryNote = "As woorde vaag lyk, het jy dalk 'n bril nodig! Jy kan nie verstaan wat jy nie kan sien nie.",
    .innerVoiceIntro = "Stap 2: die meeste van ons klank letters in ons kop uit – dit is klankleer.",
    .trySaying = "Probeer dit stil vir jouself sê:",
    .missNote = "Maar baie mense stop hier en mis die belangrikste deel ...",
    .mindVideoIntro = "Stap 3: woorde is soos verf – hulle behoort 'n prent of video in jou gedagtes te skilder.",
    .thinkAgain = "Dink weer aan daardie kat:",
    .videoQuestions = {"Is dit 'n huiskat of 'n tier?", "Is dit jou slaapkamervenster?", "Spring dit in of uit?",
                       "Beweeg dit vinnig of stadig?"},
    .storyIntro = "Gebruik nou stap 3 om 'n video in jou gedagtes te bou vir hierdie kort storie:",
    .story = "'n Reusagtige silwer robot het alleen in die middel van 'n goue koringland gestaan, onder 'n gloeiende pers "
             "lug. Baie stadig het hy afgebuk en 'n piepklein blou blommetjie saggies in sy reuse-metaalhande "
             "opgetel.",
    .storyNote = "Neem 10 sekondes om hierdie video in jou gedagtes te \"skilder\" voordat jy aangaan.",
    .quiz = kQuiz,
};

} // namespace

const ReadingConceptualizingContent &readingConceptualizing()
{
    return kContent;
}

} // namespace lumivra::content_af
