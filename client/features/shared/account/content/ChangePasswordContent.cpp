#include "features/shared/account/content/ChangePasswordContent.h"

namespace lumivra {

const LocalizedMap<ChangePasswordContent> &changePasswordContent()
{
    static const LocalizedMap<ChangePasswordContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Change password"), QStringLiteral("New password"), QStringLiteral("Confirm new password"),
          QStringLiteral("At least 6 characters"), QStringLiteral("Passwords don't match"),
          QStringLiteral("Password updated!"), QStringLiteral("Could not update password. Please try again."),
          QStringLiteral("Update password")}},
        {QStringLiteral("es"),
         {QStringLiteral("Cambiar contraseña"), QStringLiteral("Contraseña nueva"),
          QStringLiteral("Confirma la contraseña nueva"), QStringLiteral("Al menos 6 caracteres"),
          QStringLiteral("Las contraseñas no coinciden"), QStringLiteral("¡Contraseña actualizada!"),
          QStringLiteral("No se pudo actualizar la contraseña. Inténtalo de nuevo."),
          QStringLiteral("Actualizar contraseña")}},
        {QStringLiteral("af"),
         {QStringLiteral("Verander wagwoord"), QStringLiteral("Nuwe wagwoord"), QStringLiteral("Bevestig nuwe wagwoord"),
          QStringLiteral("Ten minste 6 karakters"), QStringLiteral("Wagwoorde stem nie ooreen nie"),
          QStringLiteral("Wagwoord opgedateer!"), QStringLiteral("Kon nie wagwoord opdateer nie. Probeer asseblief weer."),
          QStringLiteral("Dateer wagwoord op")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Shintsha iphasiwedi"), QStringLiteral("Iphasiwedi entsha"),
          QStringLiteral("Qinisekisa iphasiwedi entsha"), QStringLiteral("Okungenani izinhlamvu ezi-6"),
          QStringLiteral("Amaphasiwedi awafani"), QStringLiteral("Iphasiwedi ibuyekeziwe!"),
          QStringLiteral("Asikwazanga ukubuyekeza iphasiwedi. Sicela uzame futhi."),
          QStringLiteral("Buyekeza iphasiwedi")}},
        {QStringLiteral("st"),
         {QStringLiteral("Fetola phasewete"), QStringLiteral("Phasewete e ntjha"),
          QStringLiteral("Netefatsa phasewete e ntjha"), QStringLiteral("Bonyane ditlhaku tse 6"),
          QStringLiteral("Diphasewete ha di tshwane"), QStringLiteral("Phasewete e ntjhafaditswe!"),
          QStringLiteral("Ha re a kgona ho ntjhafatsa phasewete. Ka kopo leka hape."),
          QStringLiteral("Ntjhafatsa phasewete")}},
    };
    return content;
}

} // namespace lumivra
