#include "features/auth/reset_required/content/ForcedPasswordResetContent.h"

namespace lumivra {

const LocalizedMap<ForcedPasswordResetContent> &forcedPasswordResetContent()
{
    static const LocalizedMap<ForcedPasswordResetContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Set a new password"),
          QStringLiteral("We've moved to a new, more reliable system. Please set a new password to continue — your "
                         "account and subscription are unaffected."),
          QStringLiteral("New password"), QStringLiteral("At least 8 characters"), QStringLiteral("Confirm password"),
          QStringLiteral("Passwords do not match"), QStringLiteral("Could not update your password. Please try again."),
          QStringLiteral("Set password & continue")}},
        {QStringLiteral("es"),
         {QStringLiteral("Crea una contraseña nueva"),
          QStringLiteral("Nos hemos trasladado a un sistema nuevo y más fiable. Crea una contraseña nueva para "
                         "continuar: tu cuenta y tu suscripción no se ven afectadas."),
          QStringLiteral("Contraseña nueva"), QStringLiteral("Al menos 8 caracteres"),
          QStringLiteral("Confirmar contraseña"), QStringLiteral("Las contraseñas no coinciden"),
          QStringLiteral("No se pudo actualizar tu contraseña. Inténtalo de nuevo."),
          QStringLiteral("Guardar contraseña y continuar")}},
        {QStringLiteral("af"),
         {QStringLiteral("Stel 'n nuwe wagwoord"),
          QStringLiteral("Ons het na 'n nuwe, meer betroubare stelsel oorgeskuif. Stel asseblief 'n nuwe wagwoord om "
                         "voort te gaan — jou rekening en intekening word nie geraak nie."),
          QStringLiteral("Nuwe wagwoord"), QStringLiteral("Ten minste 8 karakters"), QStringLiteral("Bevestig wagwoord"),
          QStringLiteral("Wagwoorde stem nie ooreen nie"),
          QStringLiteral("Kon nie jou wagwoord opdateer nie. Probeer asseblief weer."),
          QStringLiteral("Stel wagwoord en gaan voort")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Setha iphasiwedi entsha"),
          QStringLiteral("Sithuthele ohlelweni olusha, oluthembeke kakhudlwana. Sicela usethe iphasiwedi entsha "
                         "ukuze uqhubeke — i-akhawunti yakho nokubhalisela kwakho akuthintekile."),
          QStringLiteral("Iphasiwedi entsha"), QStringLiteral("Okungenani izinhlamvu ezi-8"),
          QStringLiteral("Qinisekisa iphasiwedi"), QStringLiteral("Amaphasiwedi awafani"),
          QStringLiteral("Asikwazanga ukubuyekeza iphasiwedi yakho. Sicela uzame futhi."),
          QStringLiteral("Setha iphasiwedi uqhubeke")}},
        {QStringLiteral("st"),
         {QStringLiteral("Seta phasewete e ntjha"),
          QStringLiteral("Re fallaletse tsamaisong e ntjha, e tshepahalang haholwanyane. Ka kopo seta phasewete e "
                         "ntjha ho tswela pele — akhaonto ya hao le peeletso ya hao ha di a angwa."),
          QStringLiteral("Phasewete e ntjha"), QStringLiteral("Bonyane ditlhaku tse 8"),
          QStringLiteral("Netefatsa phasewete"), QStringLiteral("Diphasewete ha di tshwane"),
          QStringLiteral("Ha re a kgona ho ntjhafatsa phasewete ya hao. Ka kopo leka hape."),
          QStringLiteral("Seta phasewete o tswele pele")}},
    };
    return content;
}

} // namespace lumivra
