#include "features/teacher/home/content/TeacherHomeContent.h"

namespace lumivra {

const LocalizedMap<TeacherHomeContent> &teacherHomeContent()
{
    static const LocalizedMap<TeacherHomeContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Daily tips"), QStringLiteral("Messaging"),
          QStringLiteral("Message parents and students directly from the app to share updates, answer questions, and "
                         "stay in the loop without leaving the platform."),
          QStringLiteral("Agent portal"), QStringLiteral("Switch to your agent account"),
          QStringLiteral("Become an agent"), QStringLiteral("View student's home"),
          QStringLiteral("Preview what your students see"), QStringLiteral("Times Table Game progress"),
          QStringLiteral("See which systems your students have unlocked, their XP, and Vey Dollars")}},
        {QStringLiteral("es"),
         {QStringLiteral("Consejos diarios"), QStringLiteral("Mensajes"),
          QStringLiteral("Envía mensajes a padres y estudiantes directamente desde la app para compartir novedades, "
                         "responder preguntas y mantenerte al día sin salir de la plataforma."),
          QStringLiteral("Portal de agente"), QStringLiteral("Cambia a tu cuenta de agente"),
          QStringLiteral("Hazte agente"), QStringLiteral("Ver el inicio del estudiante"),
          QStringLiteral("Mira lo que ven tus estudiantes"), QStringLiteral("Progreso en el juego de las tablas"),
          QStringLiteral("Mira qué sistemas han desbloqueado tus estudiantes, su XP y sus Vey Dollars")}},
        {QStringLiteral("af"),
         {QStringLiteral("Daaglikse wenke"), QStringLiteral("Boodskappe"),
          QStringLiteral("Stuur boodskappe direk uit die toep aan ouers en leerders om nuus te deel, vrae te "
                         "beantwoord en op hoogte te bly sonder om die platform te verlaat."),
          QStringLiteral("Agentportaal"), QStringLiteral("Skakel oor na jou agentrekening"),
          QStringLiteral("Word 'n agent"), QStringLiteral("Sien die leerder se tuisblad"),
          QStringLiteral("Sien wat jou leerders sien"), QStringLiteral("Vordering in die Maaltafel-speletjie"),
          QStringLiteral("Sien watter stelsels jou leerders ontsluit het, hul XP en Vey Dollars")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Izeluleko zosuku"), QStringLiteral("Imilayezo"),
          QStringLiteral("Thumela imilayezo kubazali nabafundi ngqo kulolu hlelo ukuze wabelane ngezindaba, uphendule "
                         "imibuzo, futhi uhlale wazi okwenzekayo ngaphandle kokushiya inkundla."),
          QStringLiteral("Iphothali Yomenzeli"), QStringLiteral("Shintshela ku-akhawunti yakho yomenzeli"),
          QStringLiteral("Yiba ngumenzeli"), QStringLiteral("Buka ikhasi lasekhaya lomfundi"),
          QStringLiteral("Bona lokho abafundi bakho abakubonayo"),
          QStringLiteral("Inqubekela phambili ku-Times Table Game"),
          QStringLiteral("Bona ukuthi yiziphi izinhlelo abafundi bakho abazivulile, i-XP yabo nama-Vey Dollars")}},
        {QStringLiteral("st"),
         {QStringLiteral("Malebela a letsatsi"), QStringLiteral("Melaetsa"),
          QStringLiteral("Romella batswadi le baithuti melaetsa ka kotloloho ho tswa ho app ho arolelana ditaba, "
                         "ho araba dipotso le ho dula o tseba tse etsahalang ntle le ho tloha sethaleng."),
          QStringLiteral("Potale ya moemedi"), QStringLiteral("Fetohela akhaontong ya hao ya moemedi"),
          QStringLiteral("Eba moemedi"), QStringLiteral("Sheba leqephe la lapeng la moithuti"),
          QStringLiteral("Bona seo baithuti ba hao ba se bonang"),
          QStringLiteral("Tswelopele ho Times Table Game"),
          QStringLiteral("Bona hore na ke ditsamaiso dife tseo baithuti ba hao ba di notlolotseng, XP ya bona le "
                         "Vey Dollars")}},
    };
    return content;
}

} // namespace lumivra
