#include "features/student/home/content/StudentHomeScreenContent.h"

namespace lumivra {

const LocalizedMap<StudentHomeScreenContent> &studentHomeScreenContent()
{
    static const LocalizedMap<StudentHomeScreenContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Your lessons"), QStringLiteral("Educational assessments"),
          QStringLiteral("11 quick self-assessments with personalized advice.")}},
        {QStringLiteral("es"),
         {QStringLiteral("Tus lecciones"), QStringLiteral("Evaluaciones educativas"),
          QStringLiteral("11 autoevaluaciones rápidas con consejos personalizados.")}},
        {QStringLiteral("af"),
         {QStringLiteral("Jou lesse"), QStringLiteral("Opvoedkundige assesserings"),
          QStringLiteral("11 vinnige selfassesserings met persoonlike raad.")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Izifundo zakho"), QStringLiteral("Ukuhlolwa kwezemfundo"),
          QStringLiteral("Ukuzihlola okusheshayo okungu-11 okunezeluleko ezenzelwe wena.")}},
        {QStringLiteral("st"),
         {QStringLiteral("Dithuto tsa hao"), QStringLiteral("Diteko tsa thuto"),
          QStringLiteral("Diteko tse 11 tse potlakileng tsa ho itekola tse nang le keletso e o etseditsweng.")}},
    };
    return content;
}

} // namespace lumivra
