/*
 * Holds the forced-reset screen's texts in a static table keyed by language code: en, es, af, zu
 * and st. ForcedPasswordResetScreen reads one entry twice. It reads it when it builds the heading,
 * explanation and form labels, and again on submit for the length, mismatch and failure messages.
 * Each shown entry fills all eight fields.
 */
#include "features/auth/reset_required/content/ForcedPasswordResetContent.h"

namespace lumivra {

// Returns a reference to a function-local static. C++ builds it once on the first call, even if
// calls race, and keeps it for the whole run.
const LocalizedMap<ForcedPasswordResetContent> &forcedPasswordResetContent()
{
    // Designated initialisers must keep ForcedPasswordResetContent's field order, or the build
    // fails. A field left out of an entry stays an empty QString for that language.
    static const LocalizedMap<ForcedPasswordResetContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Set a new password"),
          .explanation = QStringLiteral("We've moved to a new, more reliable system. Please set a new password to continue — your "
                                        "account and subscription are unaffected."),
          .newPasswordLabel = QStringLiteral("New password"),
          .lengthError = QStringLiteral("At least 8 characters"),
          .confirmLabel = QStringLiteral("Confirm password"),
          .mismatchError = QStringLiteral("Passwords do not match"),
          .failure = QStringLiteral("Could not update your password. Please try again."),
          .button = QStringLiteral("Set password & continue")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Crea una contraseña nueva"),
          .explanation = QStringLiteral("Nos hemos trasladado a un sistema nuevo y más fiable. Crea una contraseña nueva para "
                                        "continuar: tu cuenta y tu suscripción no se ven afectadas."),
          .newPasswordLabel = QStringLiteral("Contraseña nueva"),
          .lengthError = QStringLiteral("Al menos 8 caracteres"),
          .confirmLabel = QStringLiteral("Confirmar contraseña"),
          .mismatchError = QStringLiteral("Las contraseñas no coinciden"),
          .failure = QStringLiteral("No se pudo actualizar tu contraseña. Inténtalo de nuevo."),
          .button = QStringLiteral("Guardar contraseña y continuar")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Stel 'n nuwe wagwoord"),
          .explanation = QStringLiteral("Ons het na 'n nuwe, meer betroubare stelsel oorgeskuif. Stel asseblief 'n nuwe wagwoord om "
                                        "voort te gaan — jou rekening en intekening word nie geraak nie."),
          .newPasswordLabel = QStringLiteral("Nuwe wagwoord"),
          .lengthError = QStringLiteral("Ten minste 8 karakters"),
          .confirmLabel = QStringLiteral("Bevestig wagwoord"),
          .mismatchError = QStringLiteral("Wagwoorde stem nie ooreen nie"),
          .failure = QStringLiteral("Kon nie jou wagwoord opdateer nie. Probeer asseblief weer."),
          .button = QStringLiteral("Stel wagwoord en gaan voort")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Setha iphasiwedi entsha"),
          .explanation = QStringLiteral("Sithuthele ohlelweni olusha, oluthembeke kakhudlwana. Sicela usethe iphasiwedi entsha "
                                        "ukuze uqhubeke — i-akhawunti yakho nokubhalisela kwakho akuthintekile."),
          .newPasswordLabel = QStringLiteral("Iphasiwedi entsha"),
          .lengthError = QStringLiteral("Okungenani izinhlamvu ezi-8"),
          .confirmLabel = QStringLiteral("Qinisekisa iphasiwedi"),
          .mismatchError = QStringLiteral("Amaphasiwedi awafani"),
          .failure = QStringLiteral("Asikwazanga ukubuyekeza iphasiwedi yakho. Sicela uzame futhi."),
          .button = QStringLiteral("Setha iphasiwedi uqhubeke")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Seta phasewete e ntjha"),
          .explanation = QStringLiteral("Re fallaletse tsamaisong e ntjha, e tshepahalang haholwanyane. Ka kopo seta phasewete e "
                                        "ntjha ho tswela pele — akhaonto ya hao le peeletso ya hao ha di a angwa."),
          .newPasswordLabel = QStringLiteral("Phasewete e ntjha"),
          .lengthError = QStringLiteral("Bonyane ditlhaku tse 8"),
          .confirmLabel = QStringLiteral("Netefatsa phasewete"),
          .mismatchError = QStringLiteral("Diphasewete ha di tshwane"),
          .failure = QStringLiteral("Ha re a kgona ho ntjhafatsa phasewete ya hao. Ka kopo leka hape."),
          .button = QStringLiteral("Seta phasewete o tswele pele")}},
    };
    // The reference returned here stays valid for the program's lifetime, so the screen may use it
    // both at construction and during submit.
    return content;
}

} // namespace lumivra
