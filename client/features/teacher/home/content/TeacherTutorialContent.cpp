/*
 * Holds the teacher tutorial texts for en, es, af, zu and st, keyed by language code and built
 * once into a static map. teacherTutorialSteps combines these with the home texts. The welcome,
 * class, homework, reward and settings title-and-body pairs, plus tipsBody, form the six-step
 * tour, and platinumTitle heads the first Platinum step. tipsBody has no title of its own because
 * the tips step takes the home record's daily-tips text as its title. The Platinum steps take
 * their bodies from the home record's messaging description.
 */
#include "features/teacher/home/content/TeacherTutorialContent.h"

namespace lumivra {

// Returns the full map, and callers pass it together with a language code to localized.
const LocalizedMap<TeacherTutorialContent> &teacherTutorialContent()
{
    // Each entry must list all twelve members in TeacherTutorialContent's declaration order,
    // because designated initializers out of order do not compile. Any member left out stays an
    // empty QString, and its tutorial step would then show a blank title or body. Long zu and st
    // bodies are split into adjacent literals that the compiler joins, so the space between words
    // sits at the end of the first piece.
    static const LocalizedMap<TeacherTutorialContent> content{
        {QStringLiteral("en"),
         {.welcomeTitle = QStringLiteral("Welcome to your Teacher portal!"),
          .welcomeBody = QStringLiteral("Here's a quick look at what you can do here."),
          .classTitle = QStringLiteral("Class tab"),
          .classBody = QStringLiteral("Tap Class at the bottom to create a new class and add your students to it."),
          .homeworkTitle = QStringLiteral("Homework tab"),
          .homeworkBody = QStringLiteral("Tap Homework to assign homework to a class and see who has completed it."),
          .rewardTitle = QStringLiteral("Reward tab"),
          .rewardBody = QStringLiteral("Tap Reward to give your students XP for good work — they can spend it in the Vey Game."),
          .tipsBody = QStringLiteral("Short, practical tips for the classroom — new ones added regularly."),
          .settingsTitle = QStringLiteral("Settings"),
          .settingsBody = QStringLiteral("Tap the gear icon any time to change your language, password, or manage your subscription."),
          .platinumTitle = QStringLiteral("You've unlocked Messaging!")}},
        {QStringLiteral("es"),
         {.welcomeTitle = QStringLiteral("¡Bienvenido a tu portal del profesor!"),
          .welcomeBody = QStringLiteral("Aquí tienes un vistazo rápido de lo que puedes hacer."),
          .classTitle = QStringLiteral("Pestaña Clase"),
          .classBody = QStringLiteral("Toca Clase abajo para crear una clase nueva y añadir a tus estudiantes."),
          .homeworkTitle = QStringLiteral("Pestaña Tareas"),
          .homeworkBody = QStringLiteral("Toca Tareas para asignar tareas a una clase y ver quién las ha completado."),
          .rewardTitle = QStringLiteral("Pestaña Premiar"),
          .rewardBody = QStringLiteral("Toca Premiar para dar XP a tus estudiantes por su buen trabajo; pueden gastarlo en el Vey Game."),
          .tipsBody = QStringLiteral("Consejos breves y prácticos para el aula; añadimos nuevos con regularidad."),
          .settingsTitle = QStringLiteral("Ajustes"),
          .settingsBody = QStringLiteral("Toca el engranaje cuando quieras para cambiar tu idioma o tu contraseña, o gestionar tu suscripción."),
          .platinumTitle = QStringLiteral("¡Has desbloqueado los mensajes!")}},
        {QStringLiteral("af"),
         {.welcomeTitle = QStringLiteral("Welkom by jou onderwysersportaal!"),
          .welcomeBody = QStringLiteral("Hier is 'n vinnige blik op wat jy hier kan doen."),
          .classTitle = QStringLiteral("Klas-oortjie"),
          .classBody = QStringLiteral("Tik onder op Klas om 'n nuwe klas te skep en jou leerders daarby te voeg."),
          .homeworkTitle = QStringLiteral("Huiswerk-oortjie"),
          .homeworkBody = QStringLiteral("Tik op Huiswerk om huiswerk aan 'n klas te gee en te sien wie dit klaargemaak het."),
          .rewardTitle = QStringLiteral("Beloon-oortjie"),
          .rewardBody = QStringLiteral("Tik op Beloon om jou leerders XP vir goeie werk te gee — hulle kan dit in die Vey Game spandeer."),
          .tipsBody = QStringLiteral("Kort, praktiese wenke vir die klaskamer — nuwes word gereeld bygevoeg."),
          .settingsTitle = QStringLiteral("Instellings"),
          .settingsBody = QStringLiteral("Tik enige tyd op die rat-ikoon om jou taal of wagwoord te verander, of jou intekening te bestuur."),
          .platinumTitle = QStringLiteral("Jy het Boodskappe ontsluit!")}},
        {QStringLiteral("zu"),
         {.welcomeTitle = QStringLiteral("Siyakwamukela kuphothali yakho kathisha!"),
          .welcomeBody = QStringLiteral("Nakhu ukubuka okusheshayo kwalokho ongakwenza lapha."),
          .classTitle = QStringLiteral("Ithebhu ethi Ikilasi"),
          .classBody = QStringLiteral("Thepha u-Ikilasi ngezansi ukuze udale ikilasi elisha bese ufaka abafundi bakho kulo."),
          .homeworkTitle = QStringLiteral("Ithebhu yoMsebenzi Wasekhaya"),
          .homeworkBody = QStringLiteral("Thepha u-Umsebenzi Wasekhaya ukuze unikeze ikilasi umsebenzi wasekhaya futhi ubone ukuthi "
                                         "ubani osewuqedile."),
          .rewardTitle = QStringLiteral("Ithebhu yoMklomelo"),
          .rewardBody = QStringLiteral("Thepha u-Umklomelo ukuze unikeze abafundi bakho i-XP ngomsebenzi omuhle — bangayisebenzisa "
                                       "ku-Vey Game."),
          .tipsBody = QStringLiteral("Izeluleko ezimfushane neziwusizo ekilasini — kufakwa ezintsha njalo."),
          .settingsTitle = QStringLiteral("Izilungiselelo"),
          .settingsBody = QStringLiteral("Thepha isithonjana segiya noma nini ukuze ushintshe ulimi lwakho, iphasiwedi, noma uphathe "
                                         "okubhalisile."),
          .platinumTitle = QStringLiteral("Usuvule Imilayezo!")}},
        {QStringLiteral("st"),
         {.welcomeTitle = QStringLiteral("Rea o amohela potaleng ya hao ya titjhere!"),
          .welcomeBody = QStringLiteral("Mona ke ponahalo e potlakileng ya seo o ka se etsang mona."),
          .classTitle = QStringLiteral("Thebe ya Tlelase"),
          .classBody = QStringLiteral("Tobetsa Tlelase ka tlase ho theha tlelase e ntjha le ho kenya baithuti ba hao ho yona."),
          .homeworkTitle = QStringLiteral("Thebe ya Mosebetsi wa Lapeng"),
          .homeworkBody = QStringLiteral("Tobetsa Mosebetsi wa Lapeng ho fa tlelase mosebetsi wa lapeng le ho bona hore na ke mang ya o "
                                         "phethileng."),
          .rewardTitle = QStringLiteral("Thebe ya Moputso"),
          .rewardBody = QStringLiteral("Tobetsa Moputso ho fa baithuti ba hao XP bakeng sa mosebetsi o motle — ba ka e sebedisa ho "
                                       "Vey Game."),
          .tipsBody = QStringLiteral("Malebela a makgutshwane, a sebetsang bakeng sa phaposi ya borutelo — a matjha a eketswa "
                                     "kamehla."),
          .settingsTitle = QStringLiteral("Disetting"),
          .settingsBody = QStringLiteral("Tobetsa letshwao la kere neng kapa neng ho fetola puo ya hao, phasewete, kapa ho laola "
                                         "peeletso ya hao."),
          .platinumTitle = QStringLiteral("O notlolotse Melaetsa!")}},
    };
    // The static is initialized once and thread-safely on first call, and the returned reference
    // stays valid for the program's lifetime.
    return content;
}

} // namespace lumivra
