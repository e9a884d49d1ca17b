#include "features/school/home/content/SchoolHomeContent.h"

namespace lumivra {

const LocalizedMap<SchoolHomeContent> &schoolHomeContent()
{
    static const LocalizedMap<SchoolHomeContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("People"), QStringLiteral("Manage teachers"), QStringLiteral("Manage students"),
          QStringLiteral("Manage parents"), QStringLiteral("Grow & communicate"), QStringLiteral("School agency"),
          QStringLiteral("Run your own referral sub-agency"), QStringLiteral("Newsletters & emails"),
          QStringLiteral("Messaging")}},
        {QStringLiteral("es"),
         {QStringLiteral("Personas"), QStringLiteral("Gestionar profesores"), QStringLiteral("Gestionar estudiantes"),
          QStringLiteral("Gestionar padres"), QStringLiteral("Crece y comunícate"), QStringLiteral("Agencia escolar"),
          QStringLiteral("Dirige tu propia subagencia de referidos"), QStringLiteral("Boletines y correos"),
          QStringLiteral("Mensajería")}},
        {QStringLiteral("af"),
         {QStringLiteral("Mense"), QStringLiteral("Bestuur onderwysers"), QStringLiteral("Bestuur leerders"),
          QStringLiteral("Bestuur ouers"), QStringLiteral("Groei & kommunikeer"), QStringLiteral("Skoolagentskap"),
          QStringLiteral("Bestuur jou eie verwysings-subagentskap"), QStringLiteral("Nuusbriewe & e-posse"),
          QStringLiteral("Boodskappe")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Abantu"), QStringLiteral("Phatha othisha"), QStringLiteral("Phatha abafundi"),
          QStringLiteral("Phatha abazali"), QStringLiteral("Khula futhi uxhumane"), QStringLiteral("I-ejensi yesikole"),
          QStringLiteral("Phatha i-ejensi yakho encane yokudlulisela"),
          QStringLiteral("Izincwadi zezindaba nama-imeyili"), QStringLiteral("Imilayezo")}},
        {QStringLiteral("st"),
         {QStringLiteral("Batho"), QStringLiteral("Laola matichere"), QStringLiteral("Laola baithuti"),
          QStringLiteral("Laola batswadi"), QStringLiteral("Hola o be o buisane"), QStringLiteral("Ejensi ya sekolo"),
          QStringLiteral("Tsamaisa ejensi ya hao e nyane ya ho romela"),
          QStringLiteral("Makgasa a ditaba le di-imeile"), QStringLiteral("Melaetsa")}},
    };
    return content;
}

} // namespace lumivra
