/*
 * Holds the Sesotho text of the virtual reading exercise as constant data. That is a passage on
 * how earthquakes happen and what they do, the title and labels around it, and five questions that
 * ask the student to put their mental images, sounds and feelings into words, each paired with a
 * model answer. virtualReading() returns a reference to the bundle. The content_af, content_en,
 * content_es and content_zu namespaces have the same shape, so their fields correspond one to one.
 */
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

namespace lumivra::content_st {

namespace {

// These five entries follow the same images in the same order as the other languages: grinding
// plates, the released energy, small versus large quakes, the emotion, and the ripples. Keep that
// order when editing, so each language asks the same thing at the same position.
constexpr QContent kQuestions[] = {
    {.question = "O entse video efe kelellong ya hao ya dipoleiti tsa lefatshe di hohlana?",
     .exampleAnswer = "Ke bone majwe a mabedi a matsho a maholohadi botebong ba lefatshe, a hatellana le ho "
                      "hohlana butle ho fihlela le leng la wona le tlola le fete le leng ka tshohanyetso."},
    {.question = "O utlwile modumo ofe ha matla a bokelletsweng a lokollwa ka tshohanyetso?",
     .exampleAnswer = "Ho phatloha ho tebileng ho dumang jwalo ka kutu ya sefate se seholo e robeha, ho latelwa "
                      "ke ho duma ho hohle ho phuthelehang tlasa lefatshe."},
    {.question = "Tshisinyeho e nyane eo ho seng motho ya e hlokometseng e ne e fapane jwang le e kgolo e "
                 "senyang kelellong ya hao?",
     .exampleAnswer = "Ho e nyane kgalase ya metsi tafoleng e ile ya thothomela motsotsonyana feela; ho e kgolo "
                      "meaho e ile ya sisinyeha, difensetere tsa phatloha mme tsela ya petsoha."},
    {.question = "O hokeletse maikutlo afe ho thothomeleng?",
     .exampleAnswer = "Ke ile ka tshoha, pelo ya ka e otla ka matla ha fatshe le phuthelleha tlasa maoto a ka, "
                      "ebe ke imollwa haholo ha ho thothomela ho qetella ho eme."},
    {.question = "\"Maqhubu a tshisinyeho a tsamaya ka mobung\" a entse setshwantsho sefe kelellong ya hao?",
     .exampleAnswer = "Ke bone maqhubu a namela ho tloha lejweng le lahleletsweng ka letamong, empa letamo e ne "
                      "e le lefatshe mme maqhubu a etsa hore matlo a tlole hodimo le tlase ha a feta."},
};

// Every field is a plain phrase with no placeholders. Only the passage spans several literals; the
// compiler joins them, so each piece keeps its trailing space.
constexpr VirtualReadingContent kContent = {
    .title = "Ho Bala ka Ditshwantsho tsa Kelello",
    .passageLabel = "Sengolwa",
    .questionWord = "Potso",
    .ofWord = "ho",
    .intro = "Bala sengolwa se ka tlase, ebe re ikwetlisa ho se bona ka kelello.",
    .passage = "Ditshisinyeho tsa lefatshe ke metsamao ya tshohanyetso ya kgaupa ya lefatshe e bakwang ke ho "
               "lokollwa ha kgatello e bokelletsweng mapetsong kapa ke mesebetsi ya seretse se chesang. Kgaupa e "
               "arohane ka dikotwana tse kgolohadi tse bitswang dipoleiti tsa lefatshe, tse hohlanang butle, tse "
               "hatellanang kapa tse tlohang e nngwe ho e nngwe. Ha mathoko a tsona a kgomarela, kgatello e "
               "bokellana ka dilemo ho fihlela lejwe le thella ka tshohanyetso, le lokolla matla a lona ka "
               "thothomelo e matla. Maqhubu a tshisinyeho a tsamaya ka mobung ho tloha sebakeng seo jwalo ka "
               "maqhubu letamong mme a etsa hore bokaholimo bo sisinyehe. Boholo ba ditshisinyeho bo nyane hoo ho "
               "seng motho ya di hlokomelang, empa tse kgolo di ka wisa meaho, tsa petsola ditsela mme tsa baka "
               "dikgohohlo tsa mobu kapa di-tsunami. Bo-ramahlale ba lekanya ditshisinyeho ka disebediswa tse "
               "bitswang di-seismometer mme ba sebedisa seo ba ithutang sona ho rala meaho e bolokehileng haholwanyane.",
    .answerHint = "Hlalosa setshwantsho sa hao sa kelello kapa mehopolo ya hao mona...",
    .showExample = "Bona mohlala wa setshwantsho sa kelello",
    .questions = kQuestions,
};

} // namespace

// The object has static storage, so the reference never dangles.
const VirtualReadingContent &virtualReading()
{
    return kContent;
}

} // namespace lumivra::content_st
