/*
 * Holds the home screen's lessons heading and assessments title and subtitle for English, Spanish,
 * Afrikaans, Zulu and Sesotho, keyed by language code. The tutorial's free tour reuses the
 * assessments title and subtitle for its assessments step, by passing this map to localized.
 */
#include "features/student/home/content/StudentHomeScreenContent.h"

namespace lumivra {

const LocalizedMap<StudentHomeScreenContent> &studentHomeScreenContent()
{
    // The function-local static is built on the first call and then shared. Each call returns the
    // same map by reference.
    static const LocalizedMap<StudentHomeScreenContent> content{
        {QStringLiteral("en"),
         {.lessonsHeading = QStringLiteral("Your lessons"),
          .assessmentsTitle = QStringLiteral("Educational assessments"),
          .assessmentsSubtitle = QStringLiteral("11 quick self-assessments with personalized advice.")}},
        {QStringLiteral("es"),
         {.lessonsHeading = QStringLiteral("Tus lecciones"),
          .assessmentsTitle = QStringLiteral("Evaluaciones educativas"),
          .assessmentsSubtitle = QStringLiteral("11 autoevaluaciones rápidas con consejos personalizados.")}},
        {QStringLiteral("af"),
         {.lessonsHeading = QStringLiteral("Jou lesse"),
          .assessmentsTitle = QStringLiteral("Opvoedkundige assesserings"),
          .assessmentsSubtitle = QStringLiteral("11 vinnige selfassesserings met persoonlike raad.")}},
        {QStringLiteral("zu"),
         {.lessonsHeading = QStringLiteral("Izifundo zakho"),
          .assessmentsTitle = QStringLiteral("Ukuhlolwa kwezemfundo"),
          .assessmentsSubtitle = QStringLiteral("Ukuzihlola okusheshayo okungu-11 okunezeluleko ezenzelwe wena.")}},
        {QStringLiteral("st"),
         {.lessonsHeading = QStringLiteral("Dithuto tsa hao"),
          .assessmentsTitle = QStringLiteral("Diteko tsa thuto"),
          .assessmentsSubtitle = QStringLiteral("Diteko tse 11 tse potlakileng tsa ho itekola tse nang le keletso e o etseditsweng.")}},
    };
    // The returned reference stays valid for the rest of the program, because it refers to the
    // static.
    return content;
}

} // namespace lumivra
