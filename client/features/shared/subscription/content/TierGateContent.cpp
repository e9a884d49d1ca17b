/*
 * Holds the texts of the dialog that stops a user at a feature above their tier, in five languages
 * keyed by language code.
 */
#include "features/shared/subscription/content/TierGateContent.h"

namespace lumivra {

// Every translation keeps both the "{feature}" and "{tier}" placeholders, in whatever position its
// grammar needs. The replacement step finds them by their literal text, so changing their spelling
// in any one language leaves the raw placeholder on screen.
const LocalizedMap<TierGateContent> &tierGateContent()
{
    static const LocalizedMap<TierGateContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("{feature} needs {tier}"),
          .body = QStringLiteral("You need {tier} tier or above to access {feature}."),
          .notNow = QStringLiteral("Not now"),
          .upgradePlan = QStringLiteral("Upgrade plan")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("{feature} requiere {tier}"),
          .body = QStringLiteral("Necesitas el nivel {tier} o superior para acceder a {feature}."),
          .notNow = QStringLiteral("Ahora no"),
          .upgradePlan = QStringLiteral("Mejorar plan")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("{feature} vereis {tier}"),
          .body = QStringLiteral("Jy het die {tier}-vlak of hoër nodig om {feature} te gebruik."),
          .notNow = QStringLiteral("Nie nou nie"),
          .upgradePlan = QStringLiteral("Gradeer plan op")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("{feature} idinga {tier}"),
          .body = QStringLiteral("Udinga izinga le-{tier} noma ngaphezulu ukuze ufinyelele ku-{feature}."),
          .notNow = QStringLiteral("Hhayi manje"),
          .upgradePlan = QStringLiteral("Thuthukisa uhlelo")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("{feature} e hloka {tier}"),
          .body = QStringLiteral("O hloka boemo ba {tier} kapa ho feta ho fihlella {feature}."),
          .notNow = QStringLiteral("Eseng hona jwale"),
          .upgradePlan = QStringLiteral("Ntlafatsa moralo")}},
    };
    return content;
}

} // namespace lumivra
