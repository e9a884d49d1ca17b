/*
 * Provides the how-to-learn lesson strings for this namespace. They cover seven learning steps, a
 * worked column sum, a practice sum for the learner, and examples of the method in other subjects.
 * Two constant arrays hold the worked steps and subject notes, the main object refers to them, and
 * one accessor exposes it.
 */
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

namespace lumivra::content_st {

namespace {

// Three worked steps for 24 + 37. Line up the columns; add the units, 4+7=11, write 1 and carry 1;
// add the tens, 2+3+1=6, for 61. The T U column headers and the digits inside columnSum are shared
// text, while the explanations are translated. Lines are separated by \n.
constexpr HowToLearnExampleStep kExampleSteps[] = {
    {.number = 1, .explanation = "Beha dikholomo, o lekanye Mashome le Bonngwe.", .columnSum = "  T U\n  2 4\n+ 3 7"},
    {.number = 2,
     .explanation = "Kopanya Bonngwe (4+7=11). Ngola 1, o jare 1.",
     .columnSum = "  T U\n  2 4\n+ 3 7\n----1"},
    {.number = 3,
     .explanation = "Kopanya Mashome (2+3=5) + 1 e jerweng = 6.",
     .columnSum = "  T U\n  2 4\n+ 3 7\n----61"},
};

// Three subject notes. They must appear before kContent, which refers to them.
constexpr HowToLearnSubject kSubjects[] = {
    {.subject = "Dipuo", .text = "\"Mehato\" ke melao ya thutapuo."},
    {.subject = "Saense", .text = "Mehato e ka ba mokgwa wa diteko."},
    {.subject = "Histori", .text = "Mehato e ka ba mabaka le ditlamorao."},
};

// sevenSteps has seven entries, matching the seven in stepsIntro and the first stepNames entry.
// The practice sum 58 + 76 carries twice: 8+6=14, write 4 carry 1, then 5+7+1=13, giving 134.
constexpr HowToLearnAnythingContent kContent = {
    .title = "Kamoo o ka Ithutang Eng kapa Eng",
    .stepNames = {"Mehato e 7", "Mohlala o Sebeditsweng", "Ke Nako ya Hao", "Thuto Efe kapa Efe"},
    .stepsIntro = "O ka sebedisa mehato e 7 e tshwanang ho ithuta eng kapa eng — ho tloha dipalong ho ya dipuong "
                  "le histori:",
    .sevenSteps = {"Supa mosebetsi o lokelang ho ithutwa.", "Bala tsohle ka ditshwantsho tsa kelello.",
                   "Sebedisa Leano la ho Utlwisisa.", "Supa mehato ya ho rarolla bothata.",
                   "Bona mehato mehlaleng e fapaneng.", "Ikwetlise ka mesebetsi e mengata.",
                   "Pheta mosebetsi le mehato."},
    .exampleIntro = "Mohlala: ho rarolla 24 + 37 ka Mokgwa wa Dikholomo.",
    .exampleSteps = kExampleSteps,
    .exampleAnswer = "Karabo: 24 + 37 = 61",
    .tryPrompt = "Jwale leka paterone e tshwanang ka bowena: 58 + 76 ke bokae?",
    .answerLabel = "Karabo ya hao",
    .checkButton = "Hlahloba karabo",
    .rightText = "E nepahetse — paterone ya ho beha -> bonngwe -> mashome e sebetsa kamehla!",
    .wrongText = "Ha e so nepahale. Leka ho beha dikholomo hape: 58 + 76.",
    .subjectsIntro = "Puo e a fetoha, empa mokgwa ha o fetohe:",
    .subjects = kSubjects,
    .closingQuote = "\"O tla fihla hole kamoo o dumelang kateng.\"",
};

} // namespace

// The namespace the caller uses selects this text over the other content namespaces' versions.
const HowToLearnAnythingContent &howToLearnAnything()
{
    // Because kContent and its arrays have static storage, the returned reference stays valid for
    // the rest of the program.
    return kContent;
}

} // namespace lumivra::content_st
