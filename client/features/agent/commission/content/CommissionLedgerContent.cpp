#include "features/agent/commission/content/CommissionLedgerContent.h"

namespace lumivra {

const LocalizedMap<CommissionLedgerContent> &commissionLedgerContent()
{
    static const LocalizedMap<CommissionLedgerContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Commission Ledger"), QStringLiteral("No commission earned yet."),
          QStringLiteral("Could not load commission: "), QStringLiteral("Sub-agent bonus · gross "),
          QStringLiteral("Gross "), QStringLiteral("Paid"), QStringLiteral("Pending")}},
        {QStringLiteral("es"),
         {QStringLiteral("Registro de comisiones"), QStringLiteral("Todavía no has ganado comisiones."),
          QStringLiteral("No se pudieron cargar las comisiones: "), QStringLiteral("Bono de subagente · bruto "),
          QStringLiteral("Bruto "), QStringLiteral("Pagado"), QStringLiteral("Pendiente")}},
        {QStringLiteral("af"),
         {QStringLiteral("Kommissieregister"), QStringLiteral("Nog geen kommissie verdien nie."),
          QStringLiteral("Kon nie kommissie laai nie: "), QStringLiteral("Subagent-bonus · bruto "),
          QStringLiteral("Bruto "), QStringLiteral("Betaal"), QStringLiteral("Uitstaande")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Irekhodi Lekhomishini"), QStringLiteral("Ayikho ikhomishini osuyitholile okwamanje."),
          QStringLiteral("Asikwazanga ukulayisha ikhomishini: "), QStringLiteral("Ibhonasi yomenzeli ongaphansi · iyonke "),
          QStringLiteral("Iyonke "), QStringLiteral("Ikhokhiwe"), QStringLiteral("Isalindile")}},
        {QStringLiteral("st"),
         {QStringLiteral("Rekoto ya Khomishene"), QStringLiteral("Ha o so fumane khomishene."),
          QStringLiteral("Ha re a kgona ho kenya khomishene: "), QStringLiteral("Bonase ya moemedi e monyane · kakaretso "),
          QStringLiteral("Kakaretso "), QStringLiteral("E lefuwe"), QStringLiteral("E emetse")}},
    };
    return content;
}

} // namespace lumivra
