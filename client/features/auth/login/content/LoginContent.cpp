/*
 * Supplies the sign-in screen's texts as a static table keyed by language code, with entries for
 * en, es, af, zu and st. LoginScreen picks one entry through localized() twice: when it builds its
 * widgets and again on each submit. Labels, link texts, validation messages and the general
 * failure text therefore all come from here. Each shown entry sets all nine fields.
 */
#include "features/auth/login/content/LoginContent.h"

namespace lumivra {

// The table is a function-local static, built once on the first call. It is returned by reference,
// so a lookup never needs a fresh map.
const LocalizedMap<LoginContent> &loginContent()
{
    // Designated initialisers must keep LoginContent's field order. A new field must be added to
    // every language, or it stays an empty QString where it is left out. emailError and
    // passwordError feed validateLogin, and generalError is passed to authFailureMessage.
    static const LocalizedMap<LoginContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Log in"),
          .emailLabel = QStringLiteral("Email"),
          .emailError = QStringLiteral("Enter a valid email"),
          .passwordLabel = QStringLiteral("Password"),
          .passwordError = QStringLiteral("Enter your password"),
          .forgotPassword = QStringLiteral("Forgot password?"),
          .generalError = QStringLiteral("Something went wrong. Please try again."),
          .button = QStringLiteral("Login"),
          .signupLink = QStringLiteral("Don't have an account? Sign up")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Iniciar sesión"),
          .emailLabel = QStringLiteral("Correo electrónico"),
          .emailError = QStringLiteral("Introduce un correo electrónico válido"),
          .passwordLabel = QStringLiteral("Contraseña"),
          .passwordError = QStringLiteral("Introduce tu contraseña"),
          .forgotPassword = QStringLiteral("¿Olvidaste tu contraseña?"),
          .generalError = QStringLiteral("Algo salió mal. Inténtalo de nuevo."),
          .button = QStringLiteral("Iniciar sesión"),
          .signupLink = QStringLiteral("¿No tienes una cuenta? Regístrate")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Meld aan"),
          .emailLabel = QStringLiteral("E-pos"),
          .emailError = QStringLiteral("Voer 'n geldige e-posadres in"),
          .passwordLabel = QStringLiteral("Wagwoord"),
          .passwordError = QStringLiteral("Voer jou wagwoord in"),
          .forgotPassword = QStringLiteral("Wagwoord vergeet?"),
          .generalError = QStringLiteral("Iets het skeefgeloop. Probeer asseblief weer."),
          .button = QStringLiteral("Meld aan"),
          .signupLink = QStringLiteral("Het jy nie 'n rekening nie? Registreer")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Ngena"),
          .emailLabel = QStringLiteral("I-imeyili"),
          .emailError = QStringLiteral("Faka i-imeyili evumelekile"),
          .passwordLabel = QStringLiteral("Iphasiwedi"),
          .passwordError = QStringLiteral("Faka iphasiwedi yakho"),
          .forgotPassword = QStringLiteral("Ukhohlwe iphasiwedi?"),
          .generalError = QStringLiteral("Kukhona okungahambanga kahle. Sicela uzame futhi."),
          .button = QStringLiteral("Ngena"),
          .signupLink = QStringLiteral("Awunayo i-akhawunti? Bhalisa")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Kena"),
          .emailLabel = QStringLiteral("Imeile"),
          .emailError = QStringLiteral("Kenya imeile e nepahetseng"),
          .passwordLabel = QStringLiteral("Phasewete"),
          .passwordError = QStringLiteral("Kenya phasewete ya hao"),
          .forgotPassword = QStringLiteral("O lebetse phasewete?"),
          .generalError = QStringLiteral("Ho na le se sa tsamaeng hantle. Ka kopo leka hape."),
          .button = QStringLiteral("Kena"),
          .signupLink = QStringLiteral("Ha o na akhaonto? Ngodisa")}},
    };
    // The map is const and static, so the reference stays valid and unchanged for the whole run.
    return content;
}

} // namespace lumivra
