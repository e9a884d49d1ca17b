/*
 * Holds the school home texts in five languages, keyed by language code: en, es, af, zu and st.
 * Callers pick one through localized, using the current language code.
 */
#include "features/school/home/content/SchoolHomeContent.h"

namespace lumivra {

// Returns the same map on every call. The function-local static is built once, on first use, and
// C++ makes that initialization thread-safe.
const LocalizedMap<SchoolHomeContent> &schoolHomeContent()
{
    // Designated initializers must follow the declaration order of SchoolHomeContent, so adding or
    // moving a field there means updating every language block here in the same order. A field
    // left out of a block stays an empty QString. The tutorial reuses agencySubtitle and messaging
    // as step bodies.
    static const LocalizedMap<SchoolHomeContent> content{
        {QStringLiteral("en"),
         {.people = QStringLiteral("People"),
          .manageTeachers = QStringLiteral("Manage teachers"),
          .manageStudents = QStringLiteral("Manage students"),
          .manageParents = QStringLiteral("Manage parents"),
          .grow = QStringLiteral("Grow & communicate"),
          .agency = QStringLiteral("School agency"),
          .agencySubtitle = QStringLiteral("Run your own referral sub-agency"),
          .newsletters = QStringLiteral("Newsletters & emails"),
          .messaging = QStringLiteral("Messaging")}},
        {QStringLiteral("es"),
         {.people = QStringLiteral("Personas"),
          .manageTeachers = QStringLiteral("Gestionar profesores"),
          .manageStudents = QStringLiteral("Gestionar estudiantes"),
          .manageParents = QStringLiteral("Gestionar padres"),
          .grow = QStringLiteral("Crece y comunícate"),
          .agency = QStringLiteral("Agencia escolar"),
          .agencySubtitle = QStringLiteral("Dirige tu propia subagencia de referidos"),
          .newsletters = QStringLiteral("Boletines y correos"),
          .messaging = QStringLiteral("Mensajería")}},
        {QStringLiteral("af"),
         {.people = QStringLiteral("Mense"),
          .manageTeachers = QStringLiteral("Bestuur onderwysers"),
          .manageStudents = QStringLiteral("Bestuur leerders"),
          .manageParents = QStringLiteral("Bestuur ouers"),
          .grow = QStringLiteral("Groei & kommunikeer"),
          .agency = QStringLiteral("Skoolagentskap"),
          .agencySubtitle = QStringLiteral("Bestuur jou eie verwysings-subagentskap"),
          .newsletters = QStringLiteral("Nuusbriewe & e-posse"),
          .messaging = QStringLiteral("Boodskappe")}},
        {QStringLiteral("zu"),
         {.people = QStringLiteral("Abantu"),
          .manageTeachers = QStringLiteral("Phatha othisha"),
          .manageStudents = QStringLiteral("Phatha abafundi"),
          .manageParents = QStringLiteral("Phatha abazali"),
          .grow = QStringLiteral("Khula futhi uxhumane"),
          .agency = QStringLiteral("I-ejensi yesikole"),
          .agencySubtitle = QStringLiteral("Phatha i-ejensi yakho encane yokudlulisela"),
          .newsletters = QStringLiteral("Izincwadi zezindaba nama-imeyili"),
          .messaging = QStringLiteral("Imilayezo")}},
        {QStringLiteral("st"),
         {.people = QStringLiteral("Batho"),
          .manageTeachers = QStringLiteral("Laola matichere"),
          .manageStudents = QStringLiteral("Laola baithuti"),
          .manageParents = QStringLiteral("Laola batswadi"),
          .grow = QStringLiteral("Hola o be o buisane"),
          .agency = QStringLiteral("Ejensi ya sekolo"),
          .agencySubtitle = QStringLiteral("Tsamaisa ejensi ya hao e nyane ya ho romela"),
          .newsletters = QStringLiteral("Makgasa a ditaba le di-imeile"),
          .messaging = QStringLiteral("Melaetsa")}},
    };
    // The reference stays valid for the rest of the program, so callers may keep it.
    return content;
}

} // namespace lumivra
