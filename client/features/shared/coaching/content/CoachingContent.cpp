/*
 * Holds the coaching offer texts per language in a static map keyed by language code. The map is
 * built once on first use and returned by reference for localized() to pick from.
 */
#include "features/shared/coaching/content/CoachingContent.h"

namespace lumivra {

const LocalizedMap<CoachingContent> &coachingContent()
{
    // Aggregate initialisation binds texts to fields in declaration order, so each entry fills
    // title and then entrySubtitle, the first two fields of CoachingContent.
    static const LocalizedMap<CoachingContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Personalized Coaching"),
          QStringLiteral("One-on-one help from a certified coach — first hour free")}},
        {QStringLiteral("es"),
         {QStringLiteral("Coaching personalizado"),
          QStringLiteral("Ayuda individual de un coach certificado: la primera hora es gratis")}},
        {QStringLiteral("af"),
         {QStringLiteral("Persoonlike afrigting"),
          QStringLiteral("Een-tot-een-hulp van 'n gesertifiseerde afrigter — die eerste uur is gratis")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Ukuqeqeshwa Okwenzelwe Wena"),
          QStringLiteral("Usizo lomuntu ngamunye oluvela kumqeqeshi oqinisekisiwe — ihora lokuqala limahhala")}},
        {QStringLiteral("st"),
         {QStringLiteral("Thupello e Etseditsweng Wena"),
          QStringLiteral("Thuso ya motho ka mong ho tswa ho mokwetlisi ya netefaditsweng — hora ya pele ke mahala")}},
    };
    return content;
}

} // namespace lumivra
