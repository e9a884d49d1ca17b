/*
 * Provides the beliefs exercise text for this namespace as one constant-initialized object reached
 * through a single accessor. The object has no mutable state, so repeated calls always return the
 * same strings.
 */
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"

namespace lumivra::content_st {

namespace {

// Entry counts match the other language files: four stepNames, three houseParts, three
// houseAnswers, four treeMessages and three buildLabels. The part, answer and build label at each
// index describe the same piece of the house: motheo, marako, marulelo. Narrow literals store the
// non-ASCII characters, such as the trophy, in the execution character set, so that set must be
// UTF-8 for them to arrive intact.
constexpr BeliefsExerciseContent kContent = {
    .title = "Boikwetliso ba Ditumelo",
    .stepNames = {"Sebopeho", "Ho Matlafatsa Metheo", "Marulelo a Utlwahalang", "Aha ya Hao"},
    .structureIntro = "Boitshepo ba hao bo tshwana le ntlo. Hokahanya karolo ka nngwe le seo e se emelang:",
    .houseParts = {"Motheo", "Marako", "Marulelo"},
    .houseAnswers = {"Ditemohelo tsa Nako e Fetileng", "Dipolelo tse o Matlafatsang", "Ditebello"},
    .notQuite = "Ha e so nepahale — leka hape!",
    .foundationQuestion = "Motheo o hahilwe ka Ditemohelo tsa Nako e Fetileng. Ha o hlolwa ke teko, o nka "
                          "temohelo eo jwang?",
    .fixedThought = {.thought = "\"Ha ke a tswallwa dipalo, nke ke ka di utlwisisa.\"",
                     .verdict = "Tumelo eo e fokotsa motheo. Leka kgetho ya kelello e holang."},
    .growthThought = {.thought = "\"Mokgwa ona o itseng ha o so ka o nthusa. Ke tla leka leqheka le letjha nakong "
                                 "e tlang.\"",
                      .verdict = "O nepile! Ho bona ho hloleha e le tsebo ho aha motheo o tiileng."},
    .roofQuestion = "Marulelo a emela Ditebello tsa hao. Ha o jala peo ya lamunu kajeno, o lokela ho lebella "
                    "ditholwana neng?",
    .yearsWord = "dilemo",
    .treeMessages = {"E sa tswa jalwa. Mamella!", "Se a hola, empa ha ho so be le dilamunu.",
                     "Sefate se matla. O batla o fihlile!", "Katleho! Ditebello tse utlwahalang di isa kotulong."},
    .buildIntro = "\"Katleho tse nyane tse 1 095 di aha ntlo e kgolo haholo.\" Aha tumelo ya hao jwale:",
    .buildLabels = {"Temohelo ya Nako e Fetileng (Motheo)", "Polelo e o Matlafatsang (Marako)",
                    "Tebello (Marulelo)"},
    .savingLabel = "E a boloka...",
    .savedMessage = "E bolokilwe Bukaneng ya hao ya Ditumelo! 🏆",
    .firstBeliefTitle = "Tumelo ya ka ya pele",
};

} // namespace

// Same name as in the other content namespaces. Calling it as lumivra::content_st::beliefsExercise
// selects this text.
const BeliefsExerciseContent &beliefsExercise()
{
    // Because kContent is constexpr with static storage, the reference stays valid from program
    // start to exit.
    return kContent;
}

} // namespace lumivra::content_st
