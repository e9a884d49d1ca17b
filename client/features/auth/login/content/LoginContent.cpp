#include "features/auth/login/content/LoginContent.h"

namespace lumivra {

const LocalizedMap<LoginContent> &loginContent()
{
    static const LocalizedMap<LoginContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Log in"), QStringLiteral("Email"), QStringLiteral("Enter a valid email"),
          QStringLiteral("Password"), QStringLiteral("Enter your password"), QStringLiteral("Forgot password?"),
          QStringLiteral("Something went wrong. Please try again."), QStringLiteral("Login"),
          QStringLiteral("Don't have an account? Sign up")}},
        {QStringLiteral("es"),
         {QStringLiteral("Iniciar sesión"), QStringLiteral("Correo electrónico"),
          QStringLiteral("Introduce un correo electrónico válido"), QStringLiteral("Contraseña"),
          QStringLiteral("Introduce tu contraseña"), QStringLiteral("¿Olvidaste tu contraseña?"),
          QStringLiteral("Algo salió mal. Inténtalo de nuevo."), QStringLiteral("Iniciar sesión"),
          QStringLiteral("¿No tienes una cuenta? Regístrate")}},
        {QStringLiteral("af"),
         {QStringLiteral("Meld aan"), QStringLiteral("E-pos"), QStringLiteral("Voer 'n geldige e-posadres in"),
          QStringLiteral("Wagwoord"), QStringLiteral("Voer jou wagwoord in"), QStringLiteral("Wagwoord vergeet?"),
          QStringLiteral("Iets het skeefgeloop. Probeer asseblief weer."), QStringLiteral("Meld aan"),
          QStringLiteral("Het jy nie 'n rekening nie? Registreer")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Ngena"), QStringLiteral("I-imeyili"), QStringLiteral("Faka i-imeyili evumelekile"),
          QStringLiteral("Iphasiwedi"), QStringLiteral("Faka iphasiwedi yakho"),
          QStringLiteral("Ukhohlwe iphasiwedi?"),
          QStringLiteral("Kukhona okungahambanga kahle. Sicela uzame futhi."), QStringLiteral("Ngena"),
          QStringLiteral("Awunayo i-akhawunti? Bhalisa")}},
        {QStringLiteral("st"),
         {QStringLiteral("Kena"), QStringLiteral("Imeile"), QStringLiteral("Kenya imeile e nepahetseng"),
          QStringLiteral("Phasewete"), QStringLiteral("Kenya phasewete ya hao"),
          QStringLiteral("O lebetse phasewete?"),
          QStringLiteral("Ho na le se sa tsamaeng hantle. Ka kopo leka hape."), QStringLiteral("Kena"),
          QStringLiteral("Ha o na akhaonto? Ngodisa")}},
    };
    return content;
}

} // namespace lumivra
