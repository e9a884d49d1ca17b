#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"

namespace lumivra::content_zu {

namespace {

constexpr const char *kPurposeOptions[] = {
    "Ukuthola amamaki aphezulu ngomzamo wokuqala.",
    "Ukuthola ngqo lokho engingakwazi noma engingakwazi ukukukhumbula.",
    "Ukugwema ukufunda amanothi ami nhlobo.",
};
constexpr const char *kFocusOptions[] = {
    "Konke futhi, kuhlanganise nalokho engikuphendule kahle.",
    "U-30% kuphela engiwuphendule kabi.",
};
constexpr const char *kExitOptions[] = {
    "Uma ngithola okungenani u-90%.",
    "Kuphela uma ngithola u-100% esivivinyweni sesibili.",
};

constexpr HowToReviseQuestion kQuestions[] = {
    {.question = "Iyini inhloso enkulu yokuzihlola ngaphambi kokufunda amanothi akho?",
     .options = kPurposeOptions,
     .correctIndex = 1,
     .explanation = "Isivivinyo sokuqala siyimephu yezikhala zakho: sikukhombisa ngqo lapho okumele uchithe khona "
                    "isikhathi sakho sokubuyekeza."},
    {.question = "Uma uthola u-70% esivivinyweni, kufanele ugxile kuphi ekubuyekezeni kwakho?",
     .options = kFocusOptions,
     .correctIndex = 1,
     .explanation = "U-70% usuvele uwazi. Ukusebenza kuphela ku-30% owuphendule kabi yikhona okukhuphula amamaki "
                    "akho, futhi kuthatha isikhathi esincane kakhulu."},
    {.question = "Usuka nini ekuzihloleni futhi uye ekuqedeni isikhathi sakho sokubuyekeza?",
     .options = kExitOptions,
     .correctIndex = 0,
     .explanation = "U-90% noma ngaphezulu ukhombisa ukuthi umsebenzi uwufunde kahle. Ukujaha u-100% kuthatha "
                    "isikhathi esiningi esengeziwe esingasetshenziswa kangcono esihlokweni sakho esilandelayo."},
};

constexpr HowToReviseExerciseContent kContent = {
    .title = "Indlela Yokubuyekeza",
    .exitLabel = "Ulungele Ukubuyekeza",
    .questionLabel = "Umbuzo {current} kwengu-{total}",
    .questions = kQuestions,
    .correct = "Kulungile!",
    .notQuite = "Akukafiki.",
    .exitText = "Manje usulwazi uhlelo: Zihlole -> Funda (amaphutha kuphela) -> Zihlole Futhi -> Phuma.",
    .exitSubtext = "Ulungele ukukusebenzisa noNilo?",
    .exitButton = "Zama Ingcweti Yokubuyekeza",
};

} // namespace

const HowToReviseExerciseContent &howToReviseExercise()
{
    return kContent;
}

} // namespace lumivra::content_zu
