/*
 * Gives the agent home's texts for five locales in one map built on first use; callers pick one
 * locale through localized() with a language code.
 */
#include "features/agent/home/content/AgentHomeContent.h"

namespace lumivra {

const LocalizedMap<AgentHomeContent> &agentHomeContent()
{
    // A function-local static, so the map is built once, on the first call, and the returned
    // reference stays valid afterwards. Each locale is a positional aggregate in the member order
    // of AgentHomeContent (hello, settings, backToMy, portalSuffix, and so on through
    // demoPortalsSubtitle), with eighteen strings per entry. A string out of place shows under the
    // wrong tile with no compile error, and an entry that is short of strings leaves its last
    // fields empty.
    static const LocalizedMap<AgentHomeContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Hello, "), QStringLiteral("Settings"), QStringLiteral("Back to my "), QStringLiteral(" portal"),
          QStringLiteral("How to become an agent"), QStringLiteral("Your agency"), QStringLiteral("Leaderboard"),
          QStringLiteral("Your sales vs other agents"), QStringLiteral("the leaderboard"),
          QStringLiteral("See how your sales stack up against other agents and track your progress toward the top."),
          QStringLiteral("Commission ledger"), QStringLiteral("Your referral payouts, month by month"),
          QStringLiteral("Extra resources"), QStringLiteral("Business cards, posters & more"),
          QStringLiteral("Resources"), QStringLiteral("Daily tips"), QStringLiteral("Demo portals"),
          QStringLiteral("Preview Student, Parent, Teacher & School")}},
        {QStringLiteral("es"),
         {QStringLiteral("Hola, "), QStringLiteral("Ajustes"), QStringLiteral("Volver a mi portal de "), QString(),
          QStringLiteral("Cómo convertirte en agente"), QStringLiteral("Tu agencia"), QStringLiteral("Clasificación"),
          QStringLiteral("Tus ventas frente a otros agentes"), QStringLiteral("la clasificación"),
          QStringLiteral("Compara tus ventas con las de otros agentes y sigue tu avance hacia los primeros puestos."),
          QStringLiteral("Registro de comisiones"), QStringLiteral("Tus pagos por referidos, mes a mes"),
          QStringLiteral("Recursos adicionales"), QStringLiteral("Tarjetas de presentación, carteles y más"),
          QStringLiteral("Recursos"), QStringLiteral("Consejos diarios"), QStringLiteral("Portales de demostración"),
          QStringLiteral("Explora los portales de Estudiante, Padre, Profesor y Escuela")}},
        {QStringLiteral("af"),
         {QStringLiteral("Hallo, "), QStringLiteral("Instellings"), QStringLiteral("Terug na my "),
          QStringLiteral("-portaal"), QStringLiteral("Hoe om 'n agent te word"), QStringLiteral("Jou agentskap"),
          QStringLiteral("Ranglys"), QStringLiteral("Jou verkope teenoor ander agente"), QStringLiteral("die ranglys"),
          QStringLiteral("Sien hoe jou verkope met dié van ander agente vergelyk en volg jou vordering na die top."),
          QStringLiteral("Kommissieregister"), QStringLiteral("Jou verwysingsbetalings, maand vir maand"),
          QStringLiteral("Ekstra hulpbronne"), QStringLiteral("Besigheidskaartjies, plakkate en meer"),
          QStringLiteral("Hulpbronne"), QStringLiteral("Daaglikse wenke"), QStringLiteral("Demo-portale"),
          QStringLiteral("Bekyk die Leerder-, Ouer-, Onderwyser- en Skoolportaal")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Sawubona, "), QStringLiteral("Izilungiselelo"), QStringLiteral("Buyela kuphothali yami: "),
          QString(), QStringLiteral("Indlela yokuba ngumenzeli"), QStringLiteral("I-ejensi yakho"),
          QStringLiteral("Uhlu lwabaphambili"), QStringLiteral("Ukuthengisa kwakho uqhathaniswa nabanye abenzeli"),
          QStringLiteral("uhlu lwabaphambili"),
          QStringLiteral("Bona ukuthi ukuthengisa kwakho kuqhathaniswa kanjani nabanye abenzeli futhi ulandelele "
                         "intuthuko yakho uya phezulu."),
          QStringLiteral("Irekhodi lekhomishini"), QStringLiteral("Izinkokhelo zakho zokudlulisela, inyanga ngenyanga"),
          QStringLiteral("Izinsiza ezengeziwe"), QStringLiteral("Amakhadi ebhizinisi, amaphosta nokunye"),
          QStringLiteral("Izinsiza"), QStringLiteral("Izeluleko zansuku zonke"), QStringLiteral("Amaphothali okubonisa"),
          QStringLiteral("Buka Umfundi, Umzali, Uthisha Nesikole")}},
        {QStringLiteral("st"),
         {QStringLiteral("Dumela, "), QStringLiteral("Disetting"), QStringLiteral("Kgutlela phothaleng ya ka: "),
          QString(), QStringLiteral("Mokgwa wa ho ba moemedi"), QStringLiteral("Ejensi ya hao"),
          QStringLiteral("Lenane la ba etellang pele"), QStringLiteral("Thekiso ya hao ha e bapiswa le baemedi ba bang"),
          QStringLiteral("lenane la ba etellang pele"),
          QStringLiteral("Bona hore na thekiso ya hao e bapiswa jwang le ya baemedi ba bang mme o latele tswelopele ya "
                         "hao ho ya hodimo."),
          QStringLiteral("Rekoto ya khomishene"), QStringLiteral("Ditefello tsa hao tsa ho romela, kgwedi ka kgwedi"),
          QStringLiteral("Disebediswa tse ding"), QStringLiteral("Dikarete tsa kgwebo, diphousetara le tse ding"),
          QStringLiteral("Disebediswa"), QStringLiteral("Malebela a letsatsi le letsatsi"),
          QStringLiteral("Diphothale tsa pontsho"), QStringLiteral("Sheba Moithuti, Motswadi, Titjhere le Sekolo")}},
    };
    // The back tile joins backToMy, the role label and portalSuffix. With a label X, English gives
    // "Back to my X portal" and Afrikaans gives "Terug na my X-portaal". Spanish, Zulu and Sesotho
    // use an empty suffix, so they end at the label, as in "Volver a mi portal de X". hello ends
    // in a comma and a space because the display name is appended to it. leaderboardFeature is a
    // lowercase phrase with its article, kept separate from the leaderboard tile title.
    return content;
}

} // namespace lumivra
