#include "features/agent/leaderboard/content/AgentLeaderboardContent.h"

namespace lumivra {

const LocalizedMap<AgentLeaderboardContent> &agentLeaderboardContent()
{
    static const LocalizedMap<AgentLeaderboardContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Leaderboard"), QStringLiteral("No agents yet this month."),
          QStringLiteral("Could not load leaderboard: "), QStringLiteral(" (You)"), QStringLiteral("sale"),
          QStringLiteral("sales")}},
        {QStringLiteral("es"),
         {QStringLiteral("Clasificación"), QStringLiteral("Todavía no hay agentes este mes."),
          QStringLiteral("No se pudo cargar la clasificación: "), QStringLiteral(" (Tú)"), QStringLiteral("venta"),
          QStringLiteral("ventas")}},
        {QStringLiteral("af"),
         {QStringLiteral("Ranglys"), QStringLiteral("Nog geen agente hierdie maand nie."),
          QStringLiteral("Kon nie die ranglys laai nie: "), QStringLiteral(" (Jy)"), QStringLiteral("verkoping"),
          QStringLiteral("verkope")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Uhlu Lwabaphambili"), QStringLiteral("Abekho abenzeli kule nyanga okwamanje."),
          QStringLiteral("Asikwazanga ukulayisha uhlu lwabaphambili: "), QStringLiteral(" (Wena)"),
          QStringLiteral("ukuthengisa"), QStringLiteral("ukuthengisa")}},
        {QStringLiteral("st"),
         {QStringLiteral("Lenane la ba Etellang Pele"), QStringLiteral("Ha ho baemedi kgweding ena hajwale."),
          QStringLiteral("Ha re a kgona ho kenya lenane la ba etellang pele: "), QStringLiteral(" (Wena)"),
          QStringLiteral("thekiso"), QStringLiteral("dithekiso")}},
    };
    return content;
}

} // namespace lumivra
