#include "features/student/lessons/exercises/content/UnderstandingStrategyContent.h"

namespace lumivra::content_zu {

namespace {

constexpr UnderstandingStrategyContent kContent = {
    .title = "Isu Lokuqonda",
    .stepNames = {"Khomba", "Incazelo", "Isibonelo", "Isithombe Nomsindo", "Umuzwa", "Libone", "Lizwe", "Uqedile"},
    .identifyText = "Funda lo musho wesiNgisi: \"The aquatic creature swam deep.\" Uyasibona isithombe esicacile? "
                    "Uma igama elithi \"aquatic\" lingacacile, yilelo igama lakho!",
    .wordLabel = "Bhala igama ongalazi",
    .wordHint = "isib. aquatic",
    .wordError = "Zama ukubhala \"aquatic\" ukuze uqhubeke nalo mbukiso.",
    .demoWord = "aquatic",
    .meaningText = "Uyalibheka: i-aquatic isho okuphila noma okwenzeka emanzini noma phezu kwawo.",
    .meaningQuestion = "Ingabe kukhona amagama encazelweni ongawazi?",
    .exampleText = "Ukuze ukhombise ukuthi uyaqonda, chaza isibonelo sakho sento ephila emanzini.",
    .exampleHint = "Ngibona ushaka ubhukuda...",
    .pictureText = "Vala amehlo. Bona isibonelo sakho: \"{example}\". Manje engeza imisindo yamanzi achachazayo "
                   "noma amagwebu aqhumayo. 🌊",
    .emotionText = "Uzizwa kanjani ubuka isibonelo sakho sasemanzini? Ujabule? Ulangazelela ukwazi? Wesaba? "
                   "Namathisela umuzwa onamandla kulowo mbono.",
    .seeItText = "Engqondweni yakho, cabanga ukuthi isibonelo sakho sinegama elithi \"AQUATIC\" elibhalwe "
                 "ngokucacile phezu kwaso, njengelebula.",
    .labelWord = "AQUATIC",
    .hearItText = "Cabanga izwi ekhanda lakho, noma umuntu osembonweni wakho, esho ngokucacile: \"Uh-KWA-Tik!\"",
    .doneText = "Uzazi kahle izinyathelo ezi-8! Manje igama elithi \"Aquatic\" ngelakho.",
    .doneSubtext = "Ulungele ukwakha amagama akho?",
    .doneButton = "Ngizozama mina",
};

} // namespace

const UnderstandingStrategyContent &understandingStrategy()
{
    return kContent;
}

} // namespace lumivra::content_zu
