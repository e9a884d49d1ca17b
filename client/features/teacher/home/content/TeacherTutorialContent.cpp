#include "features/teacher/home/content/TeacherTutorialContent.h"

namespace lumivra {

const LocalizedMap<TeacherTutorialContent> &teacherTutorialContent()
{
    static const LocalizedMap<TeacherTutorialContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Welcome to your Teacher portal!"), QStringLiteral("Here's a quick look at what you can do here."),
          QStringLiteral("Class tab"),
          QStringLiteral("Tap Class at the bottom to create a new class and add your students to it."),
          QStringLiteral("Homework tab"),
          QStringLiteral("Tap Homework to assign homework to a class and see who has completed it."),
          QStringLiteral("Reward tab"),
          QStringLiteral("Tap Reward to give your students XP for good work — they can spend it in the Vey Game."),
          QStringLiteral("Short, practical tips for the classroom — new ones added regularly."),
          QStringLiteral("Settings"),
          QStringLiteral("Tap the gear icon any time to change your language, password, or manage your subscription."),
          QStringLiteral("You've unlocked Messaging!")}},
        {QStringLiteral("es"),
         {QStringLiteral("¡Bienvenido a tu portal del profesor!"), QStringLiteral("Aquí tienes un vistazo rápido de lo que puedes hacer."),
          QStringLiteral("Pestaña Clase"),
          QStringLiteral("Toca Clase abajo para crear una clase nueva y añadir a tus estudiantes."),
          QStringLiteral("Pestaña Tareas"),
          QStringLiteral("Toca Tareas para asignar tareas a una clase y ver quién las ha completado."),
          QStringLiteral("Pestaña Premiar"),
          QStringLiteral("Toca Premiar para dar XP a tus estudiantes por su buen trabajo; pueden gastarlo en el Vey Game."),
          QStringLiteral("Consejos breves y prácticos para el aula; añadimos nuevos con regularidad."),
          QStringLiteral("Ajustes"),
          QStringLiteral("Toca el engranaje cuando quieras para cambiar tu idioma o tu contraseña, o gestionar tu suscripción."),
          QStringLiteral("¡Has desbloqueado los mensajes!")}},
        {QStringLiteral("af"),
         {QStringLiteral("Welkom by jou onderwysersportaal!"), QStringLiteral("Hier is 'n vinnige blik op wat jy hier kan doen."),
          QStringLiteral("Klas-oortjie"),
          QStringLiteral("Tik onder op Klas om 'n nuwe klas te skep en jou leerders daarby te voeg."),
          QStringLiteral("Huiswerk-oortjie"),
          QStringLiteral("Tik op Huiswerk om huiswerk aan 'n klas te gee en te sien wie dit klaargemaak het."),
          QStringLiteral("Beloon-oortjie"),
          QStringLiteral("Tik op Beloon om jou leerders XP vir goeie werk te gee — hulle kan dit in die Vey Game spandeer."),
          QStringLiteral("Kort, praktiese wenke vir die klaskamer — nuwes word gereeld bygevoeg."),
          QStringLiteral("Instellings"),
          QStringLiteral("Tik enige tyd op die rat-ikoon om jou taal of wagwoord te verander, of jou intekening te bestuur."),
          QStringLiteral("Jy het Boodskappe ontsluit!")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Siyakwamukela kuphothali yakho kathisha!"),
          QStringLiteral("Nakhu ukubuka okusheshayo kwalokho ongakwenza lapha."),
          QStringLiteral("Ithebhu ethi Ikilasi"),
          QStringLiteral("Thepha u-Ikilasi ngezansi ukuze udale ikilasi elisha bese ufaka abafundi bakho kulo."),
          QStringLiteral("Ithebhu yoMsebenzi Wasekhaya"),
          QStringLiteral("Thepha u-Umsebenzi Wasekhaya ukuze unikeze ikilasi umsebenzi wasekhaya futhi ubone ukuthi "
                         "ubani osewuqedile."),
          QStringLiteral("Ithebhu yoMklomelo"),
          QStringLiteral("Thepha u-Umklomelo ukuze unikeze abafundi bakho i-XP ngomsebenzi omuhle — bangayisebenzisa "
                         "ku-Vey Game."),
          QStringLiteral("Izeluleko ezimfushane neziwusizo ekilasini — kufakwa ezintsha njalo."),
          QStringLiteral("Izilungiselelo"),
          QStringLiteral("Thepha isithonjana segiya noma nini ukuze ushintshe ulimi lwakho, iphasiwedi, noma uphathe "
                         "okubhalisile."),
          QStringLiteral("Usuvule Imilayezo!")}},
        {QStringLiteral("st"),
         {QStringLiteral("Rea o amohela potaleng ya hao ya titjhere!"),
          QStringLiteral("Mona ke ponahalo e potlakileng ya seo o ka se etsang mona."),
          QStringLiteral("Thebe ya Tlelase"),
          QStringLiteral("Tobetsa Tlelase ka tlase ho theha tlelase e ntjha le ho kenya baithuti ba hao ho yona."),
          QStringLiteral("Thebe ya Mosebetsi wa Lapeng"),
          QStringLiteral("Tobetsa Mosebetsi wa Lapeng ho fa tlelase mosebetsi wa lapeng le ho bona hore na ke mang ya o "
                         "phethileng."),
          QStringLiteral("Thebe ya Moputso"),
          QStringLiteral("Tobetsa Moputso ho fa baithuti ba hao XP bakeng sa mosebetsi o motle — ba ka e sebedisa ho "
                         "Vey Game."),
          QStringLiteral("Malebela a makgutshwane, a sebetsang bakeng sa phaposi ya borutelo — a matjha a eketswa "
                         "kamehla."),
          QStringLiteral("Disetting"),
          QStringLiteral("Tobetsa letshwao la kere neng kapa neng ho fetola puo ya hao, phasewete, kapa ho laola "
                         "peeletso ya hao."),
          QStringLiteral("O notlolotse Melaetsa!")}},
    };
    return content;
}

} // namespace lumivra
