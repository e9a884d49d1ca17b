/*
 * Supplies the landing page's texts in five languages, keyed by language code; the screen picks
 * one record through localized().
 */
#include "features/onboarding/test_run/content/TestRunContent.h"

namespace lumivra {

const LocalizedMap<TestRunContent> &testRunContent()
{
    // Designated initialisers must follow TestRunContent's field order; a field left out would be
    // an empty string. Every entry sets all five fields.
    static const LocalizedMap<TestRunContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Welcome to Lumivra"),
          .subtitle = QStringLiteral("Take the app for a test run below!"),
          .prompt = QStringLiteral("You are a..."),
          .loginInstead = QStringLiteral("No thanks, let me login/sign up instead"),
          .coachingLink = QStringLiteral("Learn about Personalized Coaching")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Te damos la bienvenida a Lumivra"),
          .subtitle = QStringLiteral("¡Prueba la aplicación aquí abajo!"),
          .prompt = QStringLiteral("Eres..."),
          .loginInstead = QStringLiteral("No, gracias; prefiero iniciar sesión o registrarme"),
          .coachingLink = QStringLiteral("Conoce el coaching personalizado")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Welkom by Lumivra"),
          .subtitle = QStringLiteral("Neem die toep hieronder vir 'n toetslopie!"),
          .prompt = QStringLiteral("Jy is 'n..."),
          .loginInstead = QStringLiteral("Nee dankie, laat my eerder aanmeld/registreer"),
          .coachingLink = QStringLiteral("Lees meer oor persoonlike afrigting")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Siyakwamukela ku-Lumivra"),
          .subtitle = QStringLiteral("Zama uhlelo lokusebenza ngezansi!"),
          .prompt = QStringLiteral("Ungu..."),
          .loginInstead = QStringLiteral("Cha ngiyabonga, ngizongena/ngibhalise esikhundleni salokho"),
          .coachingLink = QStringLiteral("Funda ngokuqeqeshwa okwenzelwe wena")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Rea o amohela ho Lumivra"),
          .subtitle = QStringLiteral("Leka app ka tlase mona!"),
          .prompt = QStringLiteral("O..."),
          .loginInstead = QStringLiteral("Tjhe, ke a leboha — ke tla kena/ngodisa"),
          .coachingLink = QStringLiteral("Ithute ka thupelo e etseditsweng wena")}},
    };
    return content;
}

} // namespace lumivra
