/*
 * Holds, for each language code (en, es, af, zu, st), the prefix shown before the error text when
 * a portal home cannot read the profile; the table is built once on first use and shared by
 * reference.
 */
#include "core/router/content/PortalRouteContent.h"

namespace lumivra {

const LocalizedMap<PortalRouteContent> &portalRouteContent()
{
    static const LocalizedMap<PortalRouteContent> content{
        {QStringLiteral("en"), {.couldNotLoadProfile = QStringLiteral("Could not load your profile: ")}},
        {QStringLiteral("es"), {.couldNotLoadProfile = QStringLiteral("No se pudo cargar tu perfil: ")}},
        {QStringLiteral("af"), {.couldNotLoadProfile = QStringLiteral("Kon nie jou profiel laai nie: ")}},
        {QStringLiteral("zu"), {.couldNotLoadProfile = QStringLiteral("Akukwazekanga ukulayisha iphrofayela yakho: ")}},
        {QStringLiteral("st"), {.couldNotLoadProfile = QStringLiteral("Ha ho a kgoneha ho kenya profaele ya hao: ")}},
    };
    return content;
}

} // namespace lumivra
