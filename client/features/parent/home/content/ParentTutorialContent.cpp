/*
 * Holds the texts of the parent tutorial's own steps for en, es, af, zu and st: the welcome, the
 * Homework, Add Vocab and Reward XP tabs, and settings. parentTutorialSteps reads one record
 * through localized() and places these texts as steps one, three, four, five and eight, between
 * steps built from the home tile texts. The table is built once on the first call and shared by
 * reference. Each body quotes the on-screen name of the tab or control it points to inside its
 * sentence, so the words a user is told to tap are part of each translation here.
 */
#include "features/parent/home/content/ParentTutorialContent.h"

namespace lumivra {

const LocalizedMap<ParentTutorialContent> &parentTutorialContent()
{
    // Designated initializers must follow ParentTutorialContent's declaration order. A field left
    // out becomes an empty QString with no compile error, so a new field needs a value in each of
    // the five records. A long body can be split across source lines because adjacent string
    // literals are joined before QStringLiteral receives them, with no separator added, so each
    // piece keeps its own trailing space.
    static const LocalizedMap<ParentTutorialContent> content{
        {QStringLiteral("en"),
         {.welcomeTitle = QStringLiteral("Welcome to your Parent portal!"),
          .welcomeBody = QStringLiteral("Here's a quick look at what you can do here."),
          .homeworkTitle = QStringLiteral("Homework tab"),
          .homeworkBody = QStringLiteral("Tap Homework at the bottom to see what's been assigned to your child and what's due."),
          .addVocabTitle = QStringLiteral("Add Vocab tab"),
          .addVocabBody = QStringLiteral("Tap Add Vocab to add words to your child's Vocab Builder yourself — great for words from "
                                         "homework or reading."),
          .rewardTitle = QStringLiteral("Reward XP tab"),
          .rewardBody = QStringLiteral("Tap Reward XP to give your child XP for good behaviour or chores at home — they can spend it "
                                       "in the Vey Game."),
          .settingsTitle = QStringLiteral("Settings"),
          .settingsBody = QStringLiteral("Tap the gear icon any time to change your language or password.")}},
        {QStringLiteral("es"),
         {.welcomeTitle = QStringLiteral("¡Bienvenido a tu portal de padres!"),
          .welcomeBody = QStringLiteral("Aquí tienes un vistazo rápido de lo que puedes hacer."),
          .homeworkTitle = QStringLiteral("Pestaña Tareas"),
          .homeworkBody = QStringLiteral("Toca Tareas abajo para ver qué le han asignado a tu hijo y qué debe entregar."),
          .addVocabTitle = QStringLiteral("Pestaña Añadir vocabulario"),
          .addVocabBody = QStringLiteral("Toca Añadir vocabulario para añadir tú mismo palabras al Constructor de vocabulario de tu hijo; ideal para "
                                         "palabras de las tareas o de la lectura."),
          .rewardTitle = QStringLiteral("Pestaña Premiar con XP"),
          .rewardBody = QStringLiteral("Toca Premiar con XP para dar XP a tu hijo por su buen comportamiento o por ayudar en casa; "
                                       "puede gastarlo en el Vey Game."),
          .settingsTitle = QStringLiteral("Ajustes"),
          .settingsBody = QStringLiteral("Toca el engranaje cuando quieras para cambiar tu idioma o tu contraseña.")}},
        {QStringLiteral("af"),
         {.welcomeTitle = QStringLiteral("Welkom by jou ouerportaal!"),
          .welcomeBody = QStringLiteral("Hier is 'n vinnige blik op wat jy hier kan doen."),
          .homeworkTitle = QStringLiteral("Huiswerk-oortjie"),
          .homeworkBody = QStringLiteral("Tik onder op Huiswerk om te sien wat aan jou kind opgedra is en wat ingegee moet word."),
          .addVocabTitle = QStringLiteral("Voeg woorde by-oortjie"),
          .addVocabBody = QStringLiteral("Tik op Voeg woorde by om self woorde by jou kind se Woordeskatbouer te voeg — ideaal vir "
                                         "woorde uit huiswerk of leeswerk."),
          .rewardTitle = QStringLiteral("Beloon XP-oortjie"),
          .rewardBody = QStringLiteral("Tik op Beloon XP om jou kind XP te gee vir goeie gedrag of take by die huis — hulle kan dit "
                                       "in die Vey Game spandeer."),
          .settingsTitle = QStringLiteral("Instellings"),
          .settingsBody = QStringLiteral("Tik enige tyd op die rat-ikoon om jou taal of wagwoord te verander.")}},
        {QStringLiteral("zu"),
         {.welcomeTitle = QStringLiteral("Siyakwamukela kuphothali yakho yomzali!"),
          .welcomeBody = QStringLiteral("Nakhu ukubuka okusheshayo kwalokho ongakwenza lapha."),
          .homeworkTitle = QStringLiteral("Ithebhu yoMsebenzi Wasekhaya"),
          .homeworkBody = QStringLiteral("Thepha u-Umsebenzi Wasekhaya ngezansi ukuze ubone ukuthi ingane yakho inikezwe muphi "
                                         "umsebenzi nokuthi yini okufanele ihanjiswe."),
          .addVocabTitle = QStringLiteral("Ithebhu ethi Engeza Amagama"),
          .addVocabBody = QStringLiteral("Thepha u-Engeza Amagama ukuze wengeze wena amagama ku-Umakhi Wamagama wengane yakho — "
                                         "kuhle kakhulu emagameni avela emsebenzini wasekhaya noma ekufundeni."),
          .rewardTitle = QStringLiteral("Ithebhu ethi Klomelisa nge-XP"),
          .rewardBody = QStringLiteral("Thepha u-Klomelisa nge-XP ukuze unikeze ingane yakho i-XP ngokuziphatha kahle noma "
                                       "ngemisebenzi yasekhaya — ingayisebenzisa ku-Vey Game."),
          .settingsTitle = QStringLiteral("Izilungiselelo"),
          .settingsBody = QStringLiteral("Thepha isithonjana segiya noma nini ukuze ushintshe ulimi lwakho noma iphasiwedi.")}},
        {QStringLiteral("st"),
         {.welcomeTitle = QStringLiteral("Rea o amohela potaleng ya hao ya motswadi!"),
          .welcomeBody = QStringLiteral("Mona ke ponahalo e potlakileng ya seo o ka se etsang mona."),
          .homeworkTitle = QStringLiteral("Thebe ya Mosebetsi wa Lapeng"),
          .homeworkBody = QStringLiteral("Tobetsa Mosebetsi wa Lapeng ka tlase ho bona seo ngwana wa hao a se filweng le seo a "
                                         "lokelang ho se tlisa."),
          .addVocabTitle = QStringLiteral("Thebe ya Kenya Mantswe"),
          .addVocabBody = QStringLiteral("Tobetsa Kenya Mantswe ho kenya mantswe ho Moahi wa Mantswe wa ngwana wa hao ka bowena — ho "
                                         "molemo bakeng sa mantswe a tswang mosebetsing wa lapeng kapa ho baleng."),
          .rewardTitle = QStringLiteral("Thebe ya Putsa ka XP"),
          .rewardBody = QStringLiteral("Tobetsa Putsa ka XP ho fa ngwana wa hao XP bakeng sa boitshwaro bo botle kapa mesebetsi ya "
                                       "lapeng — a ka e sebedisa ho Vey Game."),
          .settingsTitle = QStringLiteral("Disetting"),
          .settingsBody = QStringLiteral("Tobetsa letshwao la kere neng kapa neng ho fetola puo ya hao kapa phasewete.")}},
    };
    // Returned by reference. The static's first initialization runs once even if several threads
    // call at the same moment, and the table then lives until program exit.
    return content;
}

} // namespace lumivra
