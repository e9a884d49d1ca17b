/*
 * Provides the change-password screen's texts for five language codes in one table built on first
 * use.
 */
#include "features/shared/account/content/ChangePasswordContent.h"

namespace lumivra {

const LocalizedMap<ChangePasswordContent> &changePasswordContent()
{
    // Designated initialisers must follow the field order of ChangePasswordContent, and any field
    // left out would be an empty string. The static is built once, on the first call, and lives
    // until exit, so callers may keep the returned reference.
    static const LocalizedMap<ChangePasswordContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Change password"),
          .newPasswordLabel = QStringLiteral("New password"),
          .confirmLabel = QStringLiteral("Confirm new password"),
          .lengthError = QStringLiteral("At least 6 characters"),
          .mismatchError = QStringLiteral("Passwords don't match"),
          .success = QStringLiteral("Password updated!"),
          .failure = QStringLiteral("Could not update password. Please try again."),
          .button = QStringLiteral("Update password")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Cambiar contraseña"),
          .newPasswordLabel = QStringLiteral("Contraseña nueva"),
          .confirmLabel = QStringLiteral("Confirma la contraseña nueva"),
          .lengthError = QStringLiteral("Al menos 6 caracteres"),
          .mismatchError = QStringLiteral("Las contraseñas no coinciden"),
          .success = QStringLiteral("¡Contraseña actualizada!"),
          .failure = QStringLiteral("No se pudo actualizar la contraseña. Inténtalo de nuevo."),
          .button = QStringLiteral("Actualizar contraseña")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Verander wagwoord"),
          .newPasswordLabel = QStringLiteral("Nuwe wagwoord"),
          .confirmLabel = QStringLiteral("Bevestig nuwe wagwoord"),
          .lengthError = QStringLiteral("Ten minste 6 karakters"),
          .mismatchError = QStringLiteral("Wagwoorde stem nie ooreen nie"),
          .success = QStringLiteral("Wagwoord opgedateer!"),
          .failure = QStringLiteral("Kon nie wagwoord opdateer nie. Probeer asseblief weer."),
          .button = QStringLiteral("Dateer wagwoord op")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Shintsha iphasiwedi"),
          .newPasswordLabel = QStringLiteral("Iphasiwedi entsha"),
          .confirmLabel = QStringLiteral("Qinisekisa iphasiwedi entsha"),
          .lengthError = QStringLiteral("Okungenani izinhlamvu ezi-6"),
          .mismatchError = QStringLiteral("Amaphasiwedi awafani"),
          .success = QStringLiteral("Iphasiwedi ibuyekeziwe!"),
          .failure = QStringLiteral("Asikwazanga ukubuyekeza iphasiwedi. Sicela uzame futhi."),
          .button = QStringLiteral("Buyekeza iphasiwedi")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Fetola phasewete"),
          .newPasswordLabel = QStringLiteral("Phasewete e ntjha"),
          .confirmLabel = QStringLiteral("Netefatsa phasewete e ntjha"),
          .lengthError = QStringLiteral("Bonyane ditlhaku tse 6"),
          .mismatchError = QStringLiteral("Diphasewete ha di tshwane"),
          .success = QStringLiteral("Phasewete e ntjhafaditswe!"),
          .failure = QStringLiteral("Ha re a kgona ho ntjhafatsa phasewete. Ka kopo leka hape."),
          .button = QStringLiteral("Ntjhafatsa phasewete")}},
    };
    return content;
}

} // namespace lumivra
