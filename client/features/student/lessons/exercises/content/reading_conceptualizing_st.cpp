#include "features/student/lessons/exercises/content/ReadingConceptualizingContent.h"

namespace lumivra::content_st {

namespace {

constexpr const char *kSkyOptions[] = {"Le leputsoa", "Le pherese"};
constexpr const char *kPlaceOptions[] = {"Tshimong", "Toropong"};
constexpr const char *kMoveOptions[] = {"Ka bohale", "Ka bonolo"};

constexpr QuizQuestionContent kQuiz[] = {
    {.question = "Lehodimo le ne le le mmala ofe kelellong ya hao?", .options = kSkyOptions, .correctIndex = 1},
    {.question = "Roboto e ne e eme kae?", .options = kPlaceOptions, .correctIndex = 0},
    {.question = "Roboto e ile ya sisinyeha jwang?", .options = kMoveOptions, .correctIndex = 1},
};

constexpr ReadingConceptualizingContent kContent = {
    .title = "Ho Bala o Utlwisisa Moelelo",
    .stepNames = {"Bona Mantswe", "Lentswe la Kahare", "Etsa Video ya Kelello", "Pale", "Hlahloba Kutlwisiso"},
    .seeWordsIntro = "Mohato wa 1: bona mantswe hantle ka mahlo.",
    .sentence = "Katse e tlolile ka fensetere.",
    .blurryNote = "Ha mantswe a sa hlaka, mohlomong o hloka diborele! O ke ke wa utlwisisa seo o sa se boneng.",
    .innerVoiceIntro = "Mohato wa 2: boholo ba rona re bitsa ditlhaku hloohong — eo ke fonikse.",
    .trySaying = "Leka ho bua sena o kgutsitse:",
    .missNote = "Empa batho ba bangata ba ema mona mme ba fetwa ke karolo ya bohlokwa ka ho fetisisa...",
    .mindVideoIntro = "Mohato wa 3: mantswe a tshwana le pente — a lokela ho penta setshwantsho kapa video "
                      "kelellong ya hao.",
    .thinkAgain = "Nahana hape ka katse eo:",
    .videoQuestions = {"Ke katse ya lapeng kapa ke nkwe?", "Ke fensetere ya kamore ya hao?",
                       "Na e tlolela kahare kapa kantle?", "Na e tsamaya kapele kapa butle?"},
    .storyIntro = "Jwale sebedisa Mohato wa 3 ho aha video kelellong ya hao bakeng sa pale ena e kgutshwane:",
    .story = "Roboto e kgolohadi ya silefera e ne e eme e le nngwe bohareng ba tshimo ya koro e kgauta, tlasa "
             "lehodimo le pherese le benyang. Butle haholo, ya inama mme ya phahamisa ka bonolo palesa e nyane e "
             "putsoa ka matsoho a yona a maholo a tshepe.",
    .storyNote = "Nka metsotswana e 10 ho \"penta\" video ena kelellong ya hao pele o tswela pele.",
    .quiz = kQuiz,
};

} // namespace

const ReadingConceptualizingContent &readingConceptualizing()
{
    return kContent;
}

} // namespace lumivra::content_st
