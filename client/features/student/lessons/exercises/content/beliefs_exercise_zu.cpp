/*
 * Holds the beliefs exercise text for this namespace: a house whose foundation, walls and roof
 * stand for past experiences, affirmations and expectations, plus a tree-growing question and a
 * closing build step. It is exposed read-only through one accessor.
 */
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"

namespace lumivra::content_zu {

namespace {

// houseParts[i], houseAnswers[i] and buildLabels[i] refer to the same part for i from 0 to 2.
// Changing one order without the others would pair the wrong answer. The fixed-thought and
// growth-thought entries each pair a thought with its verdict, so both fields belong together when
// editing.
constexpr BeliefsExerciseContent kContent = {
    .title = "Umsebenzi Wezinkolelo",
    .stepNames = {"Isakhiwo", "Ukuqinisa Izisekelo", "Uphahla Olunengqondo", "Yakha Eyakho"},
    .structureIntro = "Ukuzethemba kwakho kufana nendlu. Matanisa ingxenye ngayinye nalokho ekumelele:",
    .houseParts = {"Isisekelo", "Izindonga", "Uphahla"},
    .houseAnswers = {"Okwenzeke Esikhathini Esedlule", "Izisho Ezikuqinisayo", "Okulindele"},
    .notQuite = "Akukafiki — zama futhi!",
    .foundationQuestion = "Isisekelo sakhiwe ngokwenzeke esikhathini esedlule. Uma wehluleka esivivinyweni, "
                          "ukuthatha kanjani lokho okwenzekile?",
    .fixedThought = {.thought = "\"Angizalelwanga izibalo, ngeke ngikuthole lokhu.\"",
                     .verdict = "Leyo nkolelo yenza isisekelo sibe buthakathaka. Zama umqondo okhulayo."},
    .growthThought = {.thought = "\"Le ndlela ethile ayikangisebenzeli. Ngizozama iqhinga elisha ngokuzayo.\"",
                      .verdict = "Kulungile! Ukubona ukwehluleka njengolwazi kwakha isisekelo esiqinile."},
    .roofQuestion = "Uphahla lumele Okulindele. Uma utshala imbewu yewolintshi namuhla, kufanele ulindele "
                    "izithelo nini?",
    .yearsWord = "iminyaka",
    .treeMessages = {"Isanda kutshalwa. Bekezela!", "Iyakhula, kodwa awekho amawolintshi okwamanje.",
                     "Isihlahla siqinile. Cishe usufikile!", "Uphumelele! Okulindele okunengqondo kuholela ekuvuneni."},
    .buildIntro = "\"Izimpumelelo ezincane ezingu-1 095 zakha indlu enkulu kakhulu.\" Yakha inkolelo yakho manje:",
    .buildLabels = {"Okwenzeke Ngaphambili (Isisekelo)", "Isisho Esikuqinisayo (Izindonga)",
                    "Okulindele (Uphahla)"},
    .savingLabel = "Iyagcina...",
    .savedMessage = "Igcinwe ku-Ijenali Yezinkolelo yakho! 🏆",
    .firstBeliefTitle = "Inkolelo yami yokuqala",
};

} // namespace

// Each content namespace defines its own beliefsExercise, and the namespace used decides which
// translation is returned.
const BeliefsExerciseContent &beliefsExercise()
{
    // Returns the file-local constant by reference. Its constant initialization means even a call
    // made during another file's static initialization sees a complete object.
    return kContent;
}

} // namespace lumivra::content_zu
