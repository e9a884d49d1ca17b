/*
 * Holds the Zulu text of the virtual reading exercise as compile-time constants: the earthquake
 * passage, the title, intro and button labels, and five visualization questions with a model
 * answer each. virtualReading() returns the bundle by reference. The same function in each other
 * content_ namespace returns that language's version, with matching fields and five questions.
 */
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

namespace lumivra::content_zu {

namespace {

// Two questions here span two adjacent literals that the compiler joins into one. The break falls
// after a space, so the words stay apart. The fifth question quotes a phrase from the passage
// inside escaped double quotes.
constexpr QContent kQuestions[] = {
    {.question = "Iyiphi ividiyo oyenze engqondweni yakho yamapuleti omhlaba egudlana?",
     .exampleAnswer = "Ngabona amatshe amabili amnyama amakhulu kakhulu ekujuleni komhlaba, ecindezelana futhi "
                      "ekhuhlana kancane kwaze kwaba yilapho elinye ligxumela phambi kwelinye kungazelelwe."},
    {.question = "Yimuphi umsindo owuzwile lapho amandla aqoqekile ekhululwa kungazelelwe?",
     .exampleAnswer = "Ukuqhekeka okujulile okududumayo njengesiqu somuthi omkhulu siphuka, kulandelwe "
                      "ukuduma okude okugingqika ngaphansi komhlaba."},
    {.question = "Ukuzamazama okuncane okungaqashelwanga muntu kwakwehluke kanjani kokukhulu okubhubhisayo "
                 "engqondweni yakho?",
     .exampleAnswer = "Kokuncane ingilazi yamanzi etafuleni yavele yaqhaqhazela isikhashana; kokukhulu izakhiwo "
                      "zanyakaza, amafasitela aphahlazeka futhi umgwaqo wavuleka."},
    {.question = "Yimuphi umuzwa owunamathisele ekunyakazeni?",
     .exampleAnswer = "Ngezwa ukwesaba, inhliziyo yami ishaya ngamandla njengoba phansi kugingqika ngaphansi "
                      "kwezinyawo zami, bese ngikhululeka kakhulu lapho ukunyakaza kugcina kumile."},
    {.question = "Isithombe esithi \"amagagasi okuzamazama kwomhlaba ahamba emhlabathini\" sakha siphi "
                 "engqondweni yakho?",
     .exampleAnswer = "Ngabona amagagasi esakazeka esuka etsheni eliphonswe echibini, kodwa ichibi kwakungumhlaba "
                      "futhi amagagasi enza izindlu zigxume phezulu naphansi njengoba zidlula."},
};

// Fields are named in declaration order, as designated initializers require; reordering them
// breaks the build. questions refers to the array above, which must be defined before this object
// for the constant initializer to compile.
constexpr VirtualReadingContent kContent = {
    .title = "Ukufunda Ngezithombe Zengqondo",
    .passageLabel = "Umbhalo",
    .questionWord = "Umbuzo",
    .ofWord = "kwengu",
    .intro = "Funda umbhalo ongezansi, bese sizijwayeza ukuwubona ngeso lengqondo.",
    .passage = "Ukuzamazama komhlaba ukunyakaza okungazelelwe koqweqwe lomhlaba okubangelwa ukukhululwa "
               "kwengcindezi eqoqekile emiqhekekweni noma umsebenzi wentaba-mlilo. Uqweqwe luhlukene lwaba "
               "yizingcezu ezinkulu kakhulu ezibizwa ngokuthi amapuleti omhlaba, agudlana kancane, acindezelane "
               "noma asuke komunye nomunye. Lapho imiphetho yawo ibambeka, ingcindezi iyaqoqeka iminyaka eminingi "
               "kuze kube yilapho idwala lishelela kungazelelwe, likhulula amandla alo ngokuxhuzula okunamandla. "
               "Amagagasi okuzamazama kwomhlaba ahamba emhlabathini esuka kuleyo ndawo njengamagagasi echibini "
               "futhi enza phezulu kunyakaze. Ukuzamazama okuningi kuncane kangangokuthi akekho okuqaphelayo, "
               "kodwa okukhulu kungawisa izakhiwo, kuqhekeze imigwaqo futhi kubangele ukudilika kwenhlabathi noma "
               "ama-tsunami. Ososayensi bakala ukuzamazama komhlaba ngamathuluzi abizwa ngokuthi ama-seismometer "
               "futhi basebenzisa lokho abakufundayo ukuklama izakhiwo eziphephe kakhudlwana.",
    .answerHint = "Chaza isithombe sakho sengqondo noma imicabango yakho lapha...",
    .showExample = "Bona isibonelo sesithombe sengqondo",
    .questions = kQuestions,
};

} // namespace

// Returns the one static object, which is valid for the program's lifetime.
const VirtualReadingContent &virtualReading()
{
    return kContent;
}

} // namespace lumivra::content_zu
