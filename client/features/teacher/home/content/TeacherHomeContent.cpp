/*
 * Holds the teacher home tile texts in five languages keyed by language code: en, es, af, zu and
 * st. The map is built once on first call, and the returned reference stays valid for the rest of
 * the program. The home screen, the tier gate call and the tutorial steps all read their tile
 * titles, subtitles and the messaging description from here through localized with a language
 * code.
 */
#include "features/teacher/home/content/TeacherHomeContent.h"

namespace lumivra {

// Returns the whole map rather than one record. Callers pass it together with a language code to
// localized to get a single record.
const LocalizedMap<TeacherHomeContent> &teacherHomeContent()
{
    // Designated initializers must follow TeacherHomeContent's member order or the entry will not
    // compile. A member left out of one language becomes an empty QString, so that tile or dialog
    // would show no text in that language. Adding a field to the struct therefore means adding it
    // to all five entries. The long descriptions are split into adjacent literals that the
    // compiler joins into one string, so the space between words sits at the end of the first
    // piece.
    static const LocalizedMap<TeacherHomeContent> content{
        {QStringLiteral("en"),
         {.dailyTips = QStringLiteral("Daily tips"),
          .messaging = QStringLiteral("Messaging"),
          .messagingDescription = QStringLiteral("Message parents and students directly from the app to share updates, answer questions, and "
                                                 "stay in the loop without leaving the platform."),
          .agentPortal = QStringLiteral("Agent portal"),
          .agentPortalSubtitle = QStringLiteral("Switch to your agent account"),
          .becomeAgent = QStringLiteral("Become an agent"),
          .previewTitle = QStringLiteral("View student's home"),
          .previewSubtitle = QStringLiteral("Preview what your students see"),
          .gameProgressTitle = QStringLiteral("Times Table Game progress"),
          .gameProgressSubtitle = QStringLiteral("See which systems your students have unlocked, their XP, and Vey Dollars")}},
        {QStringLiteral("es"),
         {.dailyTips = QStringLiteral("Consejos diarios"),
          .messaging = QStringLiteral("Mensajes"),
          .messagingDescription = QStringLiteral("Envía mensajes a padres y estudiantes directamente desde la app para compartir novedades, "
                                                 "responder preguntas y mantenerte al día sin salir de la plataforma."),
          .agentPortal = QStringLiteral("Portal de agente"),
          .agentPortalSubtitle = QStringLiteral("Cambia a tu cuenta de agente"),
          .becomeAgent = QStringLiteral("Hazte agente"),
          .previewTitle = QStringLiteral("Ver el inicio del estudiante"),
          .previewSubtitle = QStringLiteral("Mira lo que ven tus estudiantes"),
          .gameProgressTitle = QStringLiteral("Progreso en el juego de las tablas"),
          .gameProgressSubtitle = QStringLiteral("Mira qué sistemas han desbloqueado tus estudiantes, su XP y sus Vey Dollars")}},
        {QStringLiteral("af"),
         {.dailyTips = QStringLiteral("Daaglikse wenke"),
          .messaging = QStringLiteral("Boodskappe"),
          .messagingDescription = QStringLiteral("Stuur boodskappe direk uit die toep aan ouers en leerders om nuus te deel, vrae te "
                                                 "beantwoord en op hoogte te bly sonder om die platform te verlaat."),
          .agentPortal = QStringLiteral("Agentportaal"),
          .agentPortalSubtitle = QStringLiteral("Skakel oor na jou agentrekening"),
          .becomeAgent = QStringLiteral("Word 'n agent"),
          .previewTitle = QStringLiteral("Sien die leerder se tuisblad"),
          .previewSubtitle = QStringLiteral("Sien wat jou leerders sien"),
          .gameProgressTitle = QStringLiteral("Vordering in die Maaltafel-speletjie"),
          .gameProgressSubtitle = QStringLiteral("Sien watter stelsels jou leerders ontsluit het, hul XP en Vey Dollars")}},
        {QStringLiteral("zu"),
         {.dailyTips = QStringLiteral("Izeluleko zosuku"),
          .messaging = QStringLiteral("Imilayezo"),
          .messagingDescription = QStringLiteral("Thumela imilayezo kubazali nabafundi ngqo kulolu hlelo ukuze wabelane ngezindaba, uphendule "
                                                 "imibuzo, futhi uhlale wazi okwenzekayo ngaphandle kokushiya inkundla."),
          .agentPortal = QStringLiteral("Iphothali Yomenzeli"),
          .agentPortalSubtitle = QStringLiteral("Shintshela ku-akhawunti yakho yomenzeli"),
          .becomeAgent = QStringLiteral("Yiba ngumenzeli"),
          .previewTitle = QStringLiteral("Buka ikhasi lasekhaya lomfundi"),
          .previewSubtitle = QStringLiteral("Bona lokho abafundi bakho abakubonayo"),
          .gameProgressTitle = QStringLiteral("Inqubekela phambili ku-Times Table Game"),
          .gameProgressSubtitle = QStringLiteral("Bona ukuthi yiziphi izinhlelo abafundi bakho abazivulile, i-XP yabo nama-Vey Dollars")}},
        {QStringLiteral("st"),
         {.dailyTips = QStringLiteral("Malebela a letsatsi"),
          .messaging = QStringLiteral("Melaetsa"),
          .messagingDescription = QStringLiteral("Romella batswadi le baithuti melaetsa ka kotloloho ho tswa ho app ho arolelana ditaba, "
                                                 "ho araba dipotso le ho dula o tseba tse etsahalang ntle le ho tloha sethaleng."),
          .agentPortal = QStringLiteral("Potale ya moemedi"),
          .agentPortalSubtitle = QStringLiteral("Fetohela akhaontong ya hao ya moemedi"),
          .becomeAgent = QStringLiteral("Eba moemedi"),
          .previewTitle = QStringLiteral("Sheba leqephe la lapeng la moithuti"),
          .previewSubtitle = QStringLiteral("Bona seo baithuti ba hao ba se bonang"),
          .gameProgressTitle = QStringLiteral("Tswelopele ho Times Table Game"),
          .gameProgressSubtitle = QStringLiteral("Bona hore na ke ditsamaiso dife tseo baithuti ba hao ba di notlolotseng, XP ya bona le "
                                                 "Vey Dollars")}},
    };
    // The function-local static is initialized once and thread-safely on first call.
    return content;
}

} // namespace lumivra
