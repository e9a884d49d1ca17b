/*
 * Holds the Afrikaans text of the virtual reading exercise as compile-time constants: a short
 * passage about earthquakes, the labels shown around it, and five questions with a model answer
 * each. The questions ask the student to describe the pictures, sounds and feelings the passage
 * calls up. virtualReading() hands the whole bundle out by reference. Each language has its own
 * namespace with the same layout and the same function name, so a caller picks the language by the
 * namespace it calls into.
 */
#include "features/student/lessons/exercises/content/VirtualReadingContent.h"

namespace lumivra::content_af {

namespace {

// The questions follow the passage's images in order: grinding plates, the sudden release, a small
// quake against a large one, the student's emotion, and the ripple simile, which the fifth quotes
// inside escaped double quotes. If the passage is edited, check that each question still points at
// something it says.
constexpr QContent kQuestions[] = {
    {.question = "Watter video het jy in jou gedagtes gemaak van die tektoniese plate wat teen mekaar skuur?",
     .exampleAnswer = "Ek het twee reusagtige blaaie donker rots diep onder die grond gesien wat teen mekaar druk en "
                      "stadig skuur totdat een skielik by die ander verbyruk."},
    {.question = "Watter geluid het jy gehoor toe die opgeboude energie skielik vrygestel is?",
     .exampleAnswer = "'n Diep, donderende kraak soos 'n reuse-boomstam wat breek, gevolg deur 'n lang gedreun wat "
                      "onder die grond wegrol."},
    {.question = "Hoe het die klein aardbewing wat niemand opgemerk het nie, in jou gedagtes verskil van die groot, "
                 "verwoestende een?",
     .exampleAnswer = "In die klein een het 'n glas water op die tafel net vir 'n oomblik gebewe; in die groot een "
                      "het geboue geswaai, vensters het gespat en die pad het oopgeskeur."},
    {.question = "Watter emosie het jy aan die skudding gekoppel?",
     .exampleAnswer = "Ek was bang, my hart het gejaag terwyl die vloer onder my voete rol, en toe was ek baie verlig "
                      "toe die skudding uiteindelik ophou."},
    {.question = "Watter prent het \"seismiese golwe beweeg deur die grond\" in jou gedagtes geskep?",
     .exampleAnswer = "Ek het my kringe voorgestel wat uitsprei van 'n klip wat in 'n dam gegooi is, net dat die dam "
                      "die grond was en die kringe die huise op en af laat dobber het soos hulle verbygaan."},
};

// Designators must follow the order in which VirtualReadingContent declares its fields, or this
// will not compile. The passage is one string made from adjacent literals, so each piece ends in a
// space.
constexpr VirtualReadingContent kContent = {
    .title = "Virtuele lees",
    .passageLabel = "Die teks",
    .questionWord = "Vraag",
    .ofWord = "van",
    .intro = "Lees die teks hieronder, dan oefen ons om dit te visualiseer.",
    .passage = "Aardbewings is skielike bewegings van die aardkors wat veroorsaak word deur die vrystelling van "
               "opgeboude spanning langs verskuiwings of deur vulkaniese aktiwiteit. Die kors is opgebreek in "
               "reusagtige stukke wat tektoniese plate genoem word, en hulle skuur stadig by mekaar verby, druk teen "
               "mekaar of beweeg van mekaar af weg. Wanneer hul rande vassit, bou spanning oor jare op totdat die rots "
               "skielik gly en sy energie in 'n hewige ruk vrystel. Seismiese golwe beweeg van daardie punt af deur "
               "die grond soos kringe op 'n dam en laat die oppervlak skud. Die meeste aardbewings is so klein dat "
               "niemand hulle opmerk nie, maar groot aardbewings kan geboue laat omval, paaie laat kraak en "
               "grondverskuiwings of tsoenami's veroorsaak. Wetenskaplikes meet aardbewings met instrumente wat "
               "seismometers genoem word en gebruik wat hulle leer om veiliger geboue te ontwerp.",
    .answerHint = "Beskryf jou prent in jou gedagtes of jou gedagtes hier ...",
    .showExample = "Sien 'n voorbeeld van 'n visualisering",
    .questions = kQuestions,
};

} // namespace

// kContent has static storage duration, so the returned reference stays valid for the whole run.
const VirtualReadingContent &virtualReading()
{
    return kContent;
}

} // namespace lumivra::content_af
