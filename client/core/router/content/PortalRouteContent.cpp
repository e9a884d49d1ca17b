#include "core/router/content/PortalRouteContent.h"

namespace lumivra {

const LocalizedMap<PortalRouteContent> &portalRouteContent()
{
    static const LocalizedMap<PortalRouteContent> content{
        {QStringLiteral("en"), {QStringLiteral("Could not load your profile: ")}},
        {QStringLiteral("es"), {QStringLiteral("No se pudo cargar tu perfil: ")}},
        {QStringLiteral("af"), {QStringLiteral("Kon nie jou profiel laai nie: ")}},
        {QStringLiteral("zu"), {QStringLiteral("Akukwazekanga ukulayisha iphrofayela yakho: ")}},
        {QStringLiteral("st"), {QStringLiteral("Ha ho a kgoneha ho kenya profaele ya hao: ")}},
    };
    return content;
}

} // namespace lumivra
