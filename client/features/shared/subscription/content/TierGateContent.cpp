#include "features/shared/subscription/content/TierGateContent.h"

namespace lumivra {

const LocalizedMap<TierGateContent> &tierGateContent()
{
    static const LocalizedMap<TierGateContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("{feature} needs {tier}"), QStringLiteral("You need {tier} tier or above to access {feature}."),
          QStringLiteral("Not now"), QStringLiteral("Upgrade plan")}},
        {QStringLiteral("es"),
         {QStringLiteral("{feature} requiere {tier}"),
          QStringLiteral("Necesitas el nivel {tier} o superior para acceder a {feature}."), QStringLiteral("Ahora no"),
          QStringLiteral("Mejorar plan")}},
        {QStringLiteral("af"),
         {QStringLiteral("{feature} vereis {tier}"),
          QStringLiteral("Jy het die {tier}-vlak of hoër nodig om {feature} te gebruik."),
          QStringLiteral("Nie nou nie"), QStringLiteral("Gradeer plan op")}},
        {QStringLiteral("zu"),
         {QStringLiteral("{feature} idinga {tier}"),
          QStringLiteral("Udinga izinga le-{tier} noma ngaphezulu ukuze ufinyelele ku-{feature}."),
          QStringLiteral("Hhayi manje"), QStringLiteral("Thuthukisa uhlelo")}},
        {QStringLiteral("st"),
         {QStringLiteral("{feature} e hloka {tier}"),
          QStringLiteral("O hloka boemo ba {tier} kapa ho feta ho fihlella {feature}."),
          QStringLiteral("Eseng hona jwale"), QStringLiteral("Ntlafatsa moralo")}},
    };
    return content;
}

} // namespace lumivra
