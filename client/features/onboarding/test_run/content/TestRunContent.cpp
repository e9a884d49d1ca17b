#include "features/onboarding/test_run/content/TestRunContent.h"

namespace lumivra {

const LocalizedMap<TestRunContent> &testRunContent()
{
    static const LocalizedMap<TestRunContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Welcome to Lumivra"), QStringLiteral("Take the app for a test run below!"),
          QStringLiteral("You are a..."), QStringLiteral("No thanks, let me login/sign up instead"),
          QStringLiteral("Learn about Personalized Coaching")}},
        {QStringLiteral("es"),
         {QStringLiteral("Te damos la bienvenida a Lumivra"), QStringLiteral("¡Prueba la aplicación aquí abajo!"),
          QStringLiteral("Eres..."), QStringLiteral("No, gracias; prefiero iniciar sesión o registrarme"),
          QStringLiteral("Conoce el coaching personalizado")}},
        {QStringLiteral("af"),
         {QStringLiteral("Welkom by Lumivra"), QStringLiteral("Neem die toep hieronder vir 'n toetslopie!"),
          QStringLiteral("Jy is 'n..."), QStringLiteral("Nee dankie, laat my eerder aanmeld/registreer"),
          QStringLiteral("Lees meer oor persoonlike afrigting")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Siyakwamukela ku-Lumivra"), QStringLiteral("Zama uhlelo lokusebenza ngezansi!"),
          QStringLiteral("Ungu..."), QStringLiteral("Cha ngiyabonga, ngizongena/ngibhalise esikhundleni salokho"),
          QStringLiteral("Funda ngokuqeqeshwa okwenzelwe wena")}},
        {QStringLiteral("st"),
         {QStringLiteral("Rea o amohela ho Lumivra"), QStringLiteral("Leka app ka tlase mona!"),
          QStringLiteral("O..."), QStringLiteral("Tjhe, ke a leboha — ke tla kena/ngodisa"),
          QStringLiteral("Ithute ka thupelo e etseditsweng wena")}},
    };
    return content;
}

} // namespace lumivra
