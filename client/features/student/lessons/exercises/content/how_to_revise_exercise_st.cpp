#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"

namespace lumivra::content_st {

namespace {

constexpr const char *kPurposeOptions[] = {
    "Ho fumana maraka a hodimo lekgetlong la pele.",
    "Ho fumana hantle seo ke sa se tsebeng kapa ke sa kgoneng ho se hopola.",
    "Ho qoba ho bala dintlha tsa ka ho hang.",
};
constexpr const char *kFocusOptions[] = {
    "Tsohle hape, ho kenyeletswa seo ke se arabileng hantle.",
    "Feela 30% eo ke e fositseng.",
};
constexpr const char *kExitOptions[] = {
    "Ha ke fumana bonyane 90%.",
    "Feela ha ke fumana 100% tekong ya bobedi.",
};

constexpr HowToReviseQuestion kQuestions[] = {
    {.question = "Sepheo se seholo sa ho itekola pele o bala dintlha tsa hao ke sefe?",
     .options = kPurposeOptions,
     .correctIndex = 1,
     .explanation = "Teko ya pele ke mmapa wa dikgeo tsa hao: e o bontsha hantle moo o lokelang ho sebedisa nako "
                    "ya hao ya ho pheta dithuto teng."},
    {.question = "Ha o fumana 70% tekong, o lokela ho tsepamisa ho pheta dithuto ha hao hodima eng?",
     .options = kFocusOptions,
     .correctIndex = 1,
     .explanation = "O se o ntse o tseba 70%. Ho sebetsa feela ho 30% eo o e fositseng ke hona ho phahamisang "
                    "maraka a hao, mme ho nka nako e nyane haholo."},
    {.question = "O tloha neng ho itekola hape ho ya ho qetela nako ya hao ya ho pheta dithuto?",
     .options = kExitOptions,
     .correctIndex = 0,
     .explanation = "90% kapa ho feta e bontsha hore o ithutile mosebetsi hantle. Ho lelekisa 100% ho nka nako e "
                    "ngata e eketsehileng e ka sebediswang hantle sehloohong sa hao se latelang."},
};

constexpr HowToReviseExerciseContent kContent = {
    .title = "Kamoo o ka Phetang Dithuto",
    .exitLabel = "O Loketse ho Pheta",
    .questionLabel = "Potso ya {current} ho tse {total}",
    .questions = kQuestions,
    .correct = "E nepahetse!",
    .notQuite = "Ha e so nepahale.",
    .exitText = "Jwale o tseba mokgwa: Itekole -> Ithute (diphoso feela) -> Itekole Hape -> Tswa.",
    .exitSubtext = "O loketse ho o sebedisa le Nilo?",
    .exitButton = "Leka Setsebi sa ho Pheta",
};

} // namespace

const HowToReviseExerciseContent &howToReviseExercise()
{
    return kContent;
}

} // namespace lumivra::content_st
