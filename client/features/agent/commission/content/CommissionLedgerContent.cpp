/*
 * Holds the commission ledger's fixed texts for five language codes, in one map built on first use
 * and shared by reference.
 */
#include "features/agent/commission/content/CommissionLedgerContent.h"

namespace lumivra {

const LocalizedMap<CommissionLedgerContent> &commissionLedgerContent()
{
    // Every entry names all seven fields in declaration order, as designated initializers require,
    // so a field added to CommissionLedgerContent must be added to each entry in the same place.
    // The prefixes end in a space because the screen appends the formatted amount straight after
    // them: "Gross " followed by "$12.50" gives "Gross $12.50". The loadFailed texts end in a
    // colon and a space so a message can follow.
    static const LocalizedMap<CommissionLedgerContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Commission Ledger"),
          .empty = QStringLiteral("No commission earned yet."),
          .loadFailed = QStringLiteral("Could not load commission: "),
          .bonusPrefix = QStringLiteral("Sub-agent bonus · gross "),
          .grossPrefix = QStringLiteral("Gross "),
          .paid = QStringLiteral("Paid"),
          .pending = QStringLiteral("Pending")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Registro de comisiones"),
          .empty = QStringLiteral("Todavía no has ganado comisiones."),
          .loadFailed = QStringLiteral("No se pudieron cargar las comisiones: "),
          .bonusPrefix = QStringLiteral("Bono de subagente · bruto "),
          .grossPrefix = QStringLiteral("Bruto "),
          .paid = QStringLiteral("Pagado"),
          .pending = QStringLiteral("Pendiente")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Kommissieregister"),
          .empty = QStringLiteral("Nog geen kommissie verdien nie."),
          .loadFailed = QStringLiteral("Kon nie kommissie laai nie: "),
          .bonusPrefix = QStringLiteral("Subagent-bonus · bruto "),
          .grossPrefix = QStringLiteral("Bruto "),
          .paid = QStringLiteral("Betaal"),
          .pending = QStringLiteral("Uitstaande")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Irekhodi Lekhomishini"),
          .empty = QStringLiteral("Ayikho ikhomishini osuyitholile okwamanje."),
          .loadFailed = QStringLiteral("Asikwazanga ukulayisha ikhomishini: "),
          .bonusPrefix = QStringLiteral("Ibhonasi yomenzeli ongaphansi · iyonke "),
          .grossPrefix = QStringLiteral("Iyonke "),
          .paid = QStringLiteral("Ikhokhiwe"),
          .pending = QStringLiteral("Isalindile")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Rekoto ya Khomishene"),
          .empty = QStringLiteral("Ha o so fumane khomishene."),
          .loadFailed = QStringLiteral("Ha re a kgona ho kenya khomishene: "),
          .bonusPrefix = QStringLiteral("Bonase ya moemedi e monyane · kakaretso "),
          .grossPrefix = QStringLiteral("Kakaretso "),
          .paid = QStringLiteral("E lefuwe"),
          .pending = QStringLiteral("E emetse")}},
    };
    // The map lives until program exit, so the returned reference stays valid for every caller.
    return content;
}

} // namespace lumivra
