/*
 * Holds, per language code, the bottom-bar tab labels for the student, teacher and parent
 * previews, the student tab descriptions used by the Platinum plan gate, and the gate's title and
 * two button texts. Every list is read by tab index, so its order and length have to follow that
 * role's paths in PreviewPages.cpp: six student tabs, four teacher tabs and four parent tabs. The
 * map is built once and shared by reference.
 */
#include "features/shared/portal_preview/content/PreviewBarsContent.h"

namespace lumivra {

// Lists line up with tabs only by position. Adding, removing or reordering a tab path therefore
// means making the same change to the matching list in all five languages. A list shorter than the
// role's tab count would leave the last tabs without a label.
const LocalizedMap<PreviewBarsContent> &previewBarsContent()
{
    // In every language the first studentDescriptions entry is an empty QString. Tab 0 is Home,
    // which previewTabNeedsPlatinum never gates, so no description is needed there. Tabs 1 to 5
    // line up with /student/beliefs, /student/vocab, /student/homework, /student/revision and
    // /student/game. The "Vey Game" label is the same in every language. Each gateTitle keeps the
    // literal {feature} token, placed wherever that language's sentence needs it; in zu it sits
    // after a prefix. The token must stay spelled exactly that way.
    static const LocalizedMap<PreviewBarsContent> content{
        {QStringLiteral("en"),
         {.studentLabels = {QStringLiteral("Home"), QStringLiteral("Beliefs Journal"), QStringLiteral("Vocab Builder"),
                            QStringLiteral("Homework Diary"), QStringLiteral("Revision Master"), QStringLiteral("Vey Game")},
          .studentDescriptions = {QString(),
                                  QStringLiteral("Write down your reasons to believe in yourself and watch your confidence grow — every "
                                                 "entry also earns you XP."),
                                  QStringLiteral("Build a personal word bank with pictures and meanings so new words actually stick, not "
                                                 "just get memorized."),
                                  QStringLiteral("Keep every assignment and due date in one place so nothing gets forgotten or handed in "
                                                 "late."),
                                  QStringLiteral("Turns your revision into short, focused sessions that target exactly what you don't know "
                                                 "yet — so you spend less time and remember more."),
                                  QStringLiteral("Practice financial and life skills through play, and spend the XP you've earned across "
                                                 "the app.")},
          .teacherLabels = {QStringLiteral("Home"), QStringLiteral("Class"), QStringLiteral("Homework"), QStringLiteral("Reward")},
          .parentLabels = {QStringLiteral("Home"), QStringLiteral("Homework"), QStringLiteral("Add Vocab"), QStringLiteral("Reward XP")},
          .gateTitle = QStringLiteral("{feature} needs the Platinum plan"),
          .gateNotNow = QStringLiteral("Not now"),
          .gateUpgrade = QStringLiteral("See plans")}},
        {QStringLiteral("es"),
         {.studentLabels = {QStringLiteral("Inicio"), QStringLiteral("Diario de creencias"), QStringLiteral("Constructor de vocabulario"),
                            QStringLiteral("Agenda de tareas"), QStringLiteral("Maestro del repaso"), QStringLiteral("Vey Game")},
          .studentDescriptions = {QString(),
                                  QStringLiteral("Escribe tus razones para creer en ti y mira cómo crece tu confianza; cada entrada también "
                                                 "te da XP."),
                                  QStringLiteral("Crea tu propio banco de palabras con imágenes y significados para que las palabras nuevas "
                                                 "se te queden de verdad, no solo de memoria."),
                                  QStringLiteral("Ten todas tus tareas y fechas de entrega en un solo lugar para que nada se te olvide ni lo "
                                                 "entregues tarde."),
                                  QStringLiteral("Convierte tu repaso en sesiones cortas y concentradas en lo que todavía no sabes, para que "
                                                 "estudies menos tiempo y recuerdes más."),
                                  QStringLiteral("Practica habilidades financieras y para la vida jugando, y gasta los XP que has ganado en "
                                                 "la aplicación.")},
          .teacherLabels = {QStringLiteral("Inicio"), QStringLiteral("Clase"), QStringLiteral("Tareas"), QStringLiteral("Premiar")},
          .parentLabels = {QStringLiteral("Inicio"), QStringLiteral("Tareas"), QStringLiteral("Añadir vocabulario"),
                           QStringLiteral("Premiar con XP")},
          .gateTitle = QStringLiteral("{feature} necesita el plan Platinum"),
          .gateNotNow = QStringLiteral("Ahora no"),
          .gateUpgrade = QStringLiteral("Ver planes")}},
        {QStringLiteral("af"),
         {.studentLabels = {QStringLiteral("Tuis"), QStringLiteral("Oortuigingsjoernaal"), QStringLiteral("Woordeskatbouer"),
                            QStringLiteral("Huiswerkdagboek"), QStringLiteral("Hersieningsmeester"), QStringLiteral("Vey Game")},
          .studentDescriptions = {QString(),
                                  QStringLiteral("Skryf jou redes neer om in jouself te glo en sien hoe jou selfvertroue groei — elke "
                                                 "inskrywing verdien ook vir jou XP."),
                                  QStringLiteral("Bou 'n persoonlike woordbank met prente en betekenisse sodat nuwe woorde regtig vassit, "
                                                 "nie net uit die kop geleer word nie."),
                                  QStringLiteral("Hou elke taak en sperdatum op een plek sodat niks vergeet of laat ingehandig word nie."),
                                  QStringLiteral("Maak van jou hersiening kort, gefokusde sessies wat presies mik op wat jy nog nie weet "
                                                 "nie — so spandeer jy minder tyd en onthou jy meer."),
                                  QStringLiteral("Oefen finansiële en lewensvaardighede deur te speel, en bestee die XP wat jy in die toep "
                                                 "verdien het.")},
          .teacherLabels = {QStringLiteral("Tuis"), QStringLiteral("Klas"), QStringLiteral("Huiswerk"), QStringLiteral("Beloon")},
          .parentLabels = {QStringLiteral("Tuis"), QStringLiteral("Huiswerk"), QStringLiteral("Voeg woorde by"),
                           QStringLiteral("Beloon XP")},
          .gateTitle = QStringLiteral("{feature} het die Platinum-plan nodig"),
          .gateNotNow = QStringLiteral("Nie nou nie"),
          .gateUpgrade = QStringLiteral("Sien planne")}},
        {QStringLiteral("zu"),
         {.studentLabels = {QStringLiteral("Ikhaya"), QStringLiteral("Ijenali Yezinkolelo"), QStringLiteral("Umakhi Wamagama"),
                            QStringLiteral("Idayari Yomsebenzi Wasekhaya"), QStringLiteral("Ingcweti Yokubuyekeza"),
                            QStringLiteral("Vey Game")},
          .studentDescriptions = {QString(),
                                  QStringLiteral("Bhala phansi izizathu zakho zokuzethemba bese ubona ukuzethemba kwakho kukhula — konke "
                                                 "okufakayo kukuzuzela ne-XP."),
                                  QStringLiteral("Yakha ibhange lakho lamagama elinezithombe nezincazelo ukuze amagama amasha ahlale "
                                                 "ngempela, hhayi nje ukuthi abanjwe ngekhanda."),
                                  QStringLiteral("Gcina wonke umsebenzi nosuku lokuwuhambisa endaweni eyodwa ukuze kungakhohlwa lutho noma "
                                                 "kuhanjiswe sekwephuzile."),
                                  QStringLiteral("Iguqula ukubuyekeza kwakho kube izikhathi ezimfushane ezigxile ngqo kulokho "
                                                 "ongakakwazi — ukuze usebenzise isikhathi esincane ukhumbule okuningi."),
                                  QStringLiteral("Zijwayeze amakhono ezezimali nawempilo ngokudlala, bese usebenzisa i-XP oyizuze kulo "
                                                 "lonke uhlelo.")},
          .teacherLabels = {QStringLiteral("Ikhaya"), QStringLiteral("Ikilasi"), QStringLiteral("Umsebenzi Wasekhaya"),
                            QStringLiteral("Umklomelo")},
          .parentLabels = {QStringLiteral("Ikhaya"), QStringLiteral("Umsebenzi Wasekhaya"), QStringLiteral("Engeza Amagama"),
                           QStringLiteral("Klomelisa nge-XP")},
          .gateTitle = QStringLiteral("U-{feature} udinga uhlelo lwePlatinamu"),
          .gateNotNow = QStringLiteral("Hhayi manje"),
          .gateUpgrade = QStringLiteral("Bona izinhlelo")}},
        {QStringLiteral("st"),
         {.studentLabels = {QStringLiteral("Lehae"), QStringLiteral("Bukana ya Ditumelo"), QStringLiteral("Moahi wa Mantswe"),
                            QStringLiteral("Bukana ya Mosebetsi wa Lapeng"), QStringLiteral("Setsebi sa ho Pheta"),
                            QStringLiteral("Vey Game")},
          .studentDescriptions = {QString(),
                                  QStringLiteral("Ngola mabaka a hao a ho itshepa mme o bone boitshepo ba hao bo hola — kenyo e nngwe le e "
                                                 "nngwe e o fumanela le XP."),
                                  QStringLiteral("Aha banka ya hao ya mantswe e nang le ditshwantsho le meelelo e le hore mantswe a matjha "
                                                 "a dule kelellong, eseng feela ho tshwarwa ka hlooho."),
                                  QStringLiteral("Boloka mosebetsi o mong le o mong le letsatsi la ho o nehelana sebakeng se le seng e le "
                                                 "hore ho se ke ha lebalwa letho kapa ha nehelanwa ka morao ho nako."),
                                  QStringLiteral("E fetola ho pheta dithuto ha hao hore e be dinako tse kgutshwane, tse tsepamisitseng "
                                                 "maikutlo ho seo o so se tsebeng — e le hore o sebedise nako e nyane mme o hopole "
                                                 "haholwanyane."),
                                  QStringLiteral("Ikwetlise tsebo ya ditjhelete le ya bophelo ka ho bapala, mme o sebedise XP eo o e "
                                                 "fumaneng hohle ho app.")},
          .teacherLabels = {QStringLiteral("Lehae"), QStringLiteral("Tlelase"), QStringLiteral("Mosebetsi wa Lapeng"),
                            QStringLiteral("Moputso")},
          .parentLabels = {QStringLiteral("Lehae"), QStringLiteral("Mosebetsi wa Lapeng"), QStringLiteral("Kenya Mantswe"),
                           QStringLiteral("Putsa ka XP")},
          .gateTitle = QStringLiteral("{feature} e hloka moralo wa Platinamo"),
          .gateNotNow = QStringLiteral("Eseng hajwale"),
          .gateUpgrade = QStringLiteral("Sheba merero")}},
    };
    // Returns a reference to the static map, valid for the rest of the process. The keys are en,
    // es, af, zu and st, the same codes used by the other preview content.
    return content;
}

} // namespace lumivra
