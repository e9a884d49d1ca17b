/*
 * Supplies the six student tab names and their one-line descriptions in five languages, as one
 * static map built on the first call and shared afterwards. The arrays are read by index in tab
 * order. Index 0 is the home tab, whose description is an empty string. Index 1 is the beliefs
 * journal, which the portal header reads to name its shortcut. Long descriptions are split over
 * adjacent string literals, which the compiler joins into one literal before the QString is made.
 */
#include "core/shell/content/StudentNavContent.h"

namespace lumivra {

// Returns a const reference to the static map, so callers may keep it for the rest of the process
// and no copy is made per call.
const LocalizedMap<StudentNavContent> &studentNavContent()
{
    // Each language fills all six labels and six descriptions. A std::array of six accepts fewer
    // initialisers and value-initialises the rest as empty QStrings. A dropped entry would
    // therefore compile and show as a blank tab label or description, and it would shift nothing
    // else.
    static const LocalizedMap<StudentNavContent> content{
        {QStringLiteral("en"),
         {.labels = {"Home", "Beliefs Journal", "Vocab Builder", "Homework Diary", "Revision Master", "Vey Game"},
          .descriptions = {"",
                           "Write down your reasons to believe in yourself and watch your confidence grow — every entry also earns "
                           "you XP.",
                           "Build a personal word bank with pictures and meanings so new words actually stick, not just get "
                           "memorized.",
                           "Keep every assignment and due date in one place so nothing gets forgotten or handed in late.",
                           "Turns your revision into short, focused sessions that target exactly what you don't know yet — so you "
                           "spend less time and remember more.",
                           "Practice financial and life skills through play, and spend the XP you've earned across the app."}}},
        {QStringLiteral("es"),
         {.labels = {"Inicio", "Diario de creencias", "Constructor de vocabulario", "Agenda de tareas", "Maestro del repaso",
                     "Juego Vey"},
          .descriptions = {"",
                           "Escribe tus razones para creer en ti y mira cómo crece tu confianza; cada entrada también te da XP.",
                           "Crea tu propio banco de palabras con imágenes y significados para que las palabras nuevas se queden de "
                           "verdad, y no solo se memoricen.",
                           "Guarda cada tarea y su fecha de entrega en un solo lugar para que nada se olvide ni se entregue tarde.",
                           "Convierte tu repaso en sesiones cortas y enfocadas justo en lo que aún no sabes, para que dediques menos "
                           "tiempo y recuerdes más.",
                           "Practica habilidades financieras y para la vida jugando, y gasta el XP que has ganado en toda la "
                           "aplicación."}}},
        {QStringLiteral("af"),
         {.labels = {"Tuis", "Oortuigingsjoernaal", "Woordeskatbouer", "Huiswerkdagboek", "Hersieningsmeester",
                     "Vey-speletjie"},
          .descriptions = {"",
                           "Skryf jou redes neer om in jouself te glo en kyk hoe jou selfvertroue groei — elke inskrywing verdien "
                           "ook vir jou XP.",
                           "Bou 'n persoonlike woordbank met prente en betekenisse sodat nuwe woorde regtig bybly, en nie net "
                           "gememoriseer word nie.",
                           "Hou elke taak en sperdatum op een plek sodat niks vergeet of laat ingehandig word nie.",
                           "Maak van jou hersiening kort, gefokusde sessies wat presies mik op wat jy nog nie weet nie — sodat jy "
                           "minder tyd spandeer en meer onthou.",
                           "Oefen finansiële en lewensvaardighede deur te speel, en spandeer die XP wat jy oral in die toep verdien "
                           "het."}}},
        {QStringLiteral("zu"),
         {.labels = {"Ikhaya", "Ijenali Yezinkolelo", "Umakhi Wamagama", "Idayari Yomsebenzi Wasekhaya",
                     "Ingcweti Yokubuyekeza", "Vey Game"},
          .descriptions = {"",
                           "Bhala phansi izizathu zakho zokuzethemba bese ubona ukuzethemba kwakho kukhula — konke okufakayo "
                           "kukuzuzela ne-XP.",
                           "Yakha ibhange lakho lamagama elinezithombe nezincazelo ukuze amagama amasha ahlale ngempela, hhayi nje "
                           "ukuthi abanjwe ngekhanda.",
                           "Gcina wonke umsebenzi nosuku lokuwuhambisa endaweni eyodwa ukuze kungakhohlwa lutho noma kuhanjiswe "
                           "sekwephuzile.",
                           "Iguqula ukubuyekeza kwakho kube izikhathi ezimfushane ezigxile ngqo kulokho ongakakwazi — ukuze "
                           "usebenzise isikhathi esincane ukhumbule okuningi.",
                           "Zijwayeze amakhono ezezimali nawempilo ngokudlala, bese usebenzisa i-XP oyizuze kulo lonke uhlelo."}}},
        {QStringLiteral("st"),
         {.labels = {"Lehae", "Bukana ya Ditumelo", "Moahi wa Mantswe", "Bukana ya Mosebetsi wa Lapeng", "Setsebi sa ho Pheta",
                     "Vey Game"},
          .descriptions = {"",
                           "Ngola mabaka a hao a ho itshepa mme o bone boitshepo ba hao bo hola — kenyo e nngwe le e nngwe e o "
                           "fumanela le XP.",
                           "Aha banka ya hao ya mantswe e nang le ditshwantsho le meelelo e le hore mantswe a matjha a dule "
                           "kelellong, eseng feela ho tshwarwa ka hlooho.",
                           "Boloka mosebetsi o mong le o mong le letsatsi la ho o fana sebakeng se le seng e le hore ho se ke ha "
                           "lebalwa letho kapa ha fanwa ka morao ho nako.",
                           "E fetola ho pheta ha hao hore e be dinako tse kgutshwane, tse tsepamisitseng maikutlo hantle ho seo o "
                           "so se tsebeng — e le hore o sebedise nako e nyane mme o hopole haholwanyane.",
                           "Ikwetlise tsebo ya ditjhelete le ya bophelo ka ho bapala, mme o sebedise XP eo o e fumaneng hohle "
                           "ho app."}}},
    };
    // Callers get read-only access; the texts cannot be changed after the first call builds them.
    return content;
}

} // namespace lumivra
