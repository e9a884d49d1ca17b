#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"

namespace lumivra::content_zu {

namespace {

constexpr const char *kSkyOptions[] = {"Sasiluhlaza okwesibhakabhaka", "Sasinsomi"};
constexpr const char *kPlaceOptions[] = {"Ensimini", "Edolobheni"};
constexpr const char *kMoveOptions[] = {"Ngolaka", "Ngobumnene"};

constexpr QuizQuestionContent kQuiz[] = {
    {.question = "Isibhakabhaka sasinombala muni engqondweni yakho?", .options = kSkyOptions, .correctIndex = 1},
    {.question = "Irobhothi lalimi kuphi?", .options = kPlaceOptions, .correctIndex = 0},
    {.question = "Irobhothi lanyakaza kanjani?", .options = kMoveOptions, .correctIndex = 1},
};

constexpr ReadingConceptualizingContent kContent = {
    .title = "Ukufunda Uqonda Okushiwoyo",
    .stepNames = {"Bona Amagama", "Izwi Langaphakathi", "Yenza Ividiyo Yengqondo", "Indaba", "Hlola Ukuqonda"},
    .seeWordsIntro = "Isinyathelo 1: wabone kahle amagama ngamehlo.",
    .sentence = "Ikati leqa ngefasitela.",
    .blurryNote = "Uma amagama efiphele, mhlawumbe udinga izibuko! Awukwazi ukuqonda into ongayiboni.",
    .innerVoiceIntro = "Isinyathelo 2: iningi lethu lizwakalisa izinhlamvu ekhanda — leyo yifoniksi.",
    .trySaying = "Zama ukusho lokhu buthule kuwe:",
    .missNote = "Kodwa abantu abaningi bagcina lapha futhi baphuthelwe yingxenye ebaluleke kakhulu...",
    .mindVideoIntro = "Isinyathelo 3: amagama afana nopende — kufanele apende isithombe noma ividiyo "
                      "engqondweni yakho.",
    .thinkAgain = "Cabanga futhi ngalelo kati:",
    .videoQuestions = {"Yikati lasekhaya noma yingwe?", "Yifasitela lekamelo lakho?", "Leqa lingena noma liphuma?",
                       "Lihamba ngokushesha noma kancane?"},
    .storyIntro = "Manje sebenzisa Isinyathelo 3 ukwakha ividiyo engqondweni yakho yale ndaba emfushane:",
    .story = "Irobhothi elikhulu kakhulu elisiliva lalimi lodwa phakathi nensimu kakolweni osagolide, ngaphansi "
             "kwesibhakabhaka esinsomi esikhazimulayo. Kancane kancane, lagoba lathatha ngobumnene imbali encane "
             "eluhlaza okwesibhakabhaka ngezandla zalo ezinkulu zensimbi.",
    .storyNote = "Thatha imizuzwana eyi-10 \"upende\" le vidiyo engqondweni yakho ngaphambi kokuqhubeka.",
    .quiz = kQuiz,
};

} // namespace

const ReadingConceptualizingContent &readingConceptualizing()
{
    return kContent;
}

} // namespace lumivra::content_zu
