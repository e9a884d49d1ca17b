#include "features/auth/forgot_password/content/ForgotPasswordContent.h"

namespace lumivra {

const LocalizedMap<ForgotPasswordContent> &forgotPasswordContent()
{
    static const LocalizedMap<ForgotPasswordContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Reset password"), QStringLiteral("Check your email for a password reset link."),
          QStringLiteral("Email"), QStringLiteral("Send reset link")}},
        {QStringLiteral("es"),
         {QStringLiteral("Restablecer contraseña"),
          QStringLiteral("Revisa tu correo electrónico: allí encontrarás un enlace para restablecer tu contraseña."),
          QStringLiteral("Correo electrónico"), QStringLiteral("Enviar enlace de restablecimiento")}},
        {QStringLiteral("af"),
         {QStringLiteral("Stel wagwoord terug"),
          QStringLiteral("Kyk in jou e-pos vir 'n skakel om jou wagwoord terug te stel."), QStringLiteral("E-pos"),
          QStringLiteral("Stuur terugstelskakel")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Setha kabusha iphasiwedi"),
          QStringLiteral("Hlola i-imeyili yakho ukuthola isixhumanisi sokusetha kabusha iphasiwedi."),
          QStringLiteral("I-imeyili"), QStringLiteral("Thumela isixhumanisi sokusetha kabusha")}},
        {QStringLiteral("st"),
         {QStringLiteral("Seta phasewete bocha"),
          QStringLiteral("Sheba imeile ya hao bakeng sa lehokela la ho seta phasewete bocha."),
          QStringLiteral("Imeile"), QStringLiteral("Romela lehokela la ho seta bocha")}},
    };
    return content;
}

} // namespace lumivra
