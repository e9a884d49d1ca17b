/*
 * Holds the password-recovery screen's texts in one static table keyed by language code, with
 * entries for en, es, af, zu and st. Each entry fills all four fields: title, confirmation,
 * emailLabel and button. The table is built on the first call and handed out by reference after
 * that.
 */
#include "features/auth/forgot_password/content/ForgotPasswordContent.h"

namespace lumivra {

// Returns a reference to a function-local static. C++ runs its initialisation once, even if the
// first calls race, so callers may keep the reference for the whole run.
const LocalizedMap<ForgotPasswordContent> &forgotPasswordContent()
{
    // Designated initialisers must follow ForgotPasswordContent's declaration order (title,
    // confirmation, emailLabel, button), or the build fails. A field left out of an entry stays an
    // empty QString for that language.
    static const LocalizedMap<ForgotPasswordContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Reset password"),
          .confirmation = QStringLiteral("Check your email for a password reset link."),
          .emailLabel = QStringLiteral("Email"),
          .button = QStringLiteral("Send reset link")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Restablecer contraseña"),
          .confirmation = QStringLiteral("Revisa tu correo electrónico: allí encontrarás un enlace para restablecer tu contraseña."),
          .emailLabel = QStringLiteral("Correo electrónico"),
          .button = QStringLiteral("Enviar enlace de restablecimiento")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Stel wagwoord terug"),
          .confirmation = QStringLiteral("Kyk in jou e-pos vir 'n skakel om jou wagwoord terug te stel."),
          .emailLabel = QStringLiteral("E-pos"),
          .button = QStringLiteral("Stuur terugstelskakel")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Setha kabusha iphasiwedi"),
          .confirmation = QStringLiteral("Hlola i-imeyili yakho ukuthola isixhumanisi sokusetha kabusha iphasiwedi."),
          .emailLabel = QStringLiteral("I-imeyili"),
          .button = QStringLiteral("Thumela isixhumanisi sokusetha kabusha")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Seta phasewete bocha"),
          .confirmation = QStringLiteral("Sheba imeile ya hao bakeng sa lehokela la ho seta phasewete bocha."),
          .emailLabel = QStringLiteral("Imeile"),
          .button = QStringLiteral("Romela lehokela la ho seta bocha")}},
    };
    return content;
}

} // namespace lumivra
