/*
 * Supplies the Afrikaans texts of the beliefs exercise as one constant table. beliefsExercise
 * returns it by reference, and the "af" entry in beliefsExerciseContentFor points at that
 * function. The table is constexpr in an unnamed namespace, so it is fixed at compile time and is
 * reachable only through that function.
 */
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"

namespace lumivra::content_af {

namespace {

// Designated initializers must follow the declaration order of BeliefsExerciseContent, so new
// fields go here in that same order.
constexpr BeliefsExerciseContent kContent = {
    .title = "Oefening oor oortuigings",
    .stepNames = {"Die struktuur", "Sterker fondamente", "Realistiese dakke", "Bou joune"},
    .structureIntro = "Jou selfvertroue is soos 'n huis. Pas elke deel by wat dit verteenwoordig:",
    .houseParts = {"Die fondament", "Die mure", "Die dak"},
    .houseAnswers = {"Vorige ervarings", "Affirmasies", "Verwagtinge"},
    .notQuite = "Nie heeltemal nie – probeer weer!",
    .foundationQuestion = "Die fondament word gebou uit vorige ervarings. As jy 'n toets druip, hoe verwerk jy "
                          "daardie ervaring?",
    .fixedThought = {.thought = "\"Ek is maar net nie 'n wiskundemens nie, ek sal dit nooit verstaan nie.\"",
                     .verdict = "Daardie oortuiging verswak die fondament. Probeer die opsie met die groei-ingesteldheid."},
    .growthThought = {.thought = "\"Hierdie spesifieke metode het nog nie vir my gewerk nie. Volgende keer probeer ek 'n "
                                 "nuwe strategie.\"",
                      .verdict = "Reg! As jy mislukking as inligting sien, bou jy 'n veerkragtige fondament."},
    .roofQuestion = "Die dak verteenwoordig jou verwagtinge. As jy vandag 'n lemoenpit plant, wanneer moet jy vrugte "
                    "verwag?",
    .yearsWord = "jaar",
    .treeMessages = {"Pas geplant. Wees geduldig!", "Dit groei, maar nog geen lemoene nie.",
                     "Die boom is sterk. Amper daar!", "Sukses! Realistiese verwagtinge lei tot 'n oes."},
    .buildIntro = "\"1 095 klein oorwinnings bou 'n reusagtige huis.\" Bou nou jou eie oortuiging:",
    .buildLabels = {"Vorige ervaring (fondament)", "Affirmasie (mure)", "Verwagting (dak)"},
    .savingLabel = "Stoor tans ...",
    .savedMessage = "In jou Oortuigingsjoernaal gestoor! 🏆",
    .firstBeliefTitle = "My eerste oortuiging",
};

} // namespace

const BeliefsExerciseContent &beliefsExercise()
{
    // Returns a reference to the static table, so every call shares the same object.
    return kContent;
}

} // namespace lumivra::content_af
