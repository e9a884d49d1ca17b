#include "features/parent/home/content/ParentTutorialContent.h"

namespace lumivra {

const LocalizedMap<ParentTutorialContent> &parentTutorialContent()
{
    static const LocalizedMap<ParentTutorialContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Welcome to your Parent portal!"), QStringLiteral("Here's a quick look at what you can do here."),
          QStringLiteral("Homework tab"),
          QStringLiteral("Tap Homework at the bottom to see what's been assigned to your child and what's due."),
          QStringLiteral("Add Vocab tab"),
          QStringLiteral("Tap Add Vocab to add words to your child's Vocab Builder yourself — great for words from "
                         "homework or reading."),
          QStringLiteral("Reward XP tab"),
          QStringLiteral("Tap Reward XP to give your child XP for good behaviour or chores at home — they can spend it "
                         "in the Vey Game."),
          QStringLiteral("Settings"), QStringLiteral("Tap the gear icon any time to change your language or password.")}},
        {QStringLiteral("es"),
         {QStringLiteral("¡Bienvenido a tu portal de padres!"),
          QStringLiteral("Aquí tienes un vistazo rápido de lo que puedes hacer."), QStringLiteral("Pestaña Tareas"),
          QStringLiteral("Toca Tareas abajo para ver qué le han asignado a tu hijo y qué debe entregar."),
          QStringLiteral("Pestaña Añadir vocabulario"),
          QStringLiteral("Toca Añadir vocabulario para añadir tú mismo palabras al Constructor de vocabulario de tu hijo; ideal para "
                         "palabras de las tareas o de la lectura."),
          QStringLiteral("Pestaña Premiar con XP"),
          QStringLiteral("Toca Premiar con XP para dar XP a tu hijo por su buen comportamiento o por ayudar en casa; "
                         "puede gastarlo en el Vey Game."),
          QStringLiteral("Ajustes"),
          QStringLiteral("Toca el engranaje cuando quieras para cambiar tu idioma o tu contraseña.")}},
        {QStringLiteral("af"),
         {QStringLiteral("Welkom by jou ouerportaal!"), QStringLiteral("Hier is 'n vinnige blik op wat jy hier kan doen."),
          QStringLiteral("Huiswerk-oortjie"),
          QStringLiteral("Tik onder op Huiswerk om te sien wat aan jou kind opgedra is en wat ingegee moet word."),
          QStringLiteral("Voeg woorde by-oortjie"),
          QStringLiteral("Tik op Voeg woorde by om self woorde by jou kind se Woordeskatbouer te voeg — ideaal vir "
                         "woorde uit huiswerk of leeswerk."),
          QStringLiteral("Beloon XP-oortjie"),
          QStringLiteral("Tik op Beloon XP om jou kind XP te gee vir goeie gedrag of take by die huis — hulle kan dit "
                         "in die Vey Game spandeer."),
          QStringLiteral("Instellings"),
          QStringLiteral("Tik enige tyd op die rat-ikoon om jou taal of wagwoord te verander.")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Siyakwamukela kuphothali yakho yomzali!"),
          QStringLiteral("Nakhu ukubuka okusheshayo kwalokho ongakwenza lapha."),
          QStringLiteral("Ithebhu yoMsebenzi Wasekhaya"),
          QStringLiteral("Thepha u-Umsebenzi Wasekhaya ngezansi ukuze ubone ukuthi ingane yakho inikezwe muphi "
                         "umsebenzi nokuthi yini okufanele ihanjiswe."),
          QStringLiteral("Ithebhu ethi Engeza Amagama"),
          QStringLiteral("Thepha u-Engeza Amagama ukuze wengeze wena amagama ku-Umakhi Wamagama wengane yakho — "
                         "kuhle kakhulu emagameni avela emsebenzini wasekhaya noma ekufundeni."),
          QStringLiteral("Ithebhu ethi Klomelisa nge-XP"),
          QStringLiteral("Thepha u-Klomelisa nge-XP ukuze unikeze ingane yakho i-XP ngokuziphatha kahle noma "
                         "ngemisebenzi yasekhaya — ingayisebenzisa ku-Vey Game."),
          QStringLiteral("Izilungiselelo"),
          QStringLiteral("Thepha isithonjana segiya noma nini ukuze ushintshe ulimi lwakho noma iphasiwedi.")}},
        {QStringLiteral("st"),
         {QStringLiteral("Rea o amohela potaleng ya hao ya motswadi!"),
          QStringLiteral("Mona ke ponahalo e potlakileng ya seo o ka se etsang mona."),
          QStringLiteral("Thebe ya Mosebetsi wa Lapeng"),
          QStringLiteral("Tobetsa Mosebetsi wa Lapeng ka tlase ho bona seo ngwana wa hao a se filweng le seo a "
                         "lokelang ho se tlisa."),
          QStringLiteral("Thebe ya Kenya Mantswe"),
          QStringLiteral("Tobetsa Kenya Mantswe ho kenya mantswe ho Moahi wa Mantswe wa ngwana wa hao ka bowena — ho "
                         "molemo bakeng sa mantswe a tswang mosebetsing wa lapeng kapa ho baleng."),
          QStringLiteral("Thebe ya Putsa ka XP"),
          QStringLiteral("Tobetsa Putsa ka XP ho fa ngwana wa hao XP bakeng sa boitshwaro bo botle kapa mesebetsi ya "
                         "lapeng — a ka e sebedisa ho Vey Game."),
          QStringLiteral("Disetting"),
          QStringLiteral("Tobetsa letshwao la kere neng kapa neng ho fetola puo ya hao kapa phasewete.")}},
    };
    return content;
}

} // namespace lumivra
