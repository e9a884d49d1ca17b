/*
 * Holds the leaderboard screen's texts in English, Spanish, Afrikaans, Zulu and Sesotho, in one
 * map keyed by language code.
 */
#include "features/agent/leaderboard/content/AgentLeaderboardContent.h"

namespace lumivra {

// Each loadFailed ends in ": " so that text placed after it reads on, and each youSuffix starts
// with a space because entryCard appends it straight after the name.
const LocalizedMap<AgentLeaderboardContent> &agentLeaderboardContent()
{
    // The function-local static is built once, on the first call, with thread-safe initialization.
    // In "zu" the words sale and sales are identical, so salesLabel prints the same word for every
    // count.
    static const LocalizedMap<AgentLeaderboardContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Leaderboard"),
          .empty = QStringLiteral("No agents yet this month."),
          .loadFailed = QStringLiteral("Could not load leaderboard: "),
          .youSuffix = QStringLiteral(" (You)"),
          .sale = QStringLiteral("sale"),
          .sales = QStringLiteral("sales")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Clasificación"),
          .empty = QStringLiteral("Todavía no hay agentes este mes."),
          .loadFailed = QStringLiteral("No se pudo cargar la clasificación: "),
          .youSuffix = QStringLiteral(" (Tú)"),
          .sale = QStringLiteral("venta"),
          .sales = QStringLiteral("ventas")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Ranglys"),
          .empty = QStringLiteral("Nog geen agente hierdie maand nie."),
          .loadFailed = QStringLiteral("Kon nie die ranglys laai nie: "),
          .youSuffix = QStringLiteral(" (Jy)"),
          .sale = QStringLiteral("verkoping"),
          .sales = QStringLiteral("verkope")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Uhlu Lwabaphambili"),
          .empty = QStringLiteral("Abekho abenzeli kule nyanga okwamanje."),
          .loadFailed = QStringLiteral("Asikwazanga ukulayisha uhlu lwabaphambili: "),
          .youSuffix = QStringLiteral(" (Wena)"),
          .sale = QStringLiteral("ukuthengisa"),
          .sales = QStringLiteral("ukuthengisa")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Lenane la ba Etellang Pele"),
          .empty = QStringLiteral("Ha ho baemedi kgweding ena hajwale."),
          .loadFailed = QStringLiteral("Ha re a kgona ho kenya lenane la ba etellang pele: "),
          .youSuffix = QStringLiteral(" (Wena)"),
          .sale = QStringLiteral("thekiso"),
          .sales = QStringLiteral("dithekiso")}},
    };
    // The returned reference points at the static and stays valid for the rest of the program.
    return content;
}

} // namespace lumivra
