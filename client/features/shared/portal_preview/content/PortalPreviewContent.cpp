#include "features/shared/portal_preview/content/PortalPreviewContent.h"

namespace lumivra {

const LocalizedMap<PortalPreviewContent> &portalPreviewContent()
{
    static const LocalizedMap<PortalPreviewContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Previewing the {role} portal"), QStringLiteral("No preview available for {role}.")}},
        {QStringLiteral("es"),
         {QStringLiteral("Vista previa del portal: {role}"), QStringLiteral("No hay vista previa disponible para {role}.")}},
        {QStringLiteral("af"),
         {QStringLiteral("Voorskou van die portaal: {role}"), QStringLiteral("Geen voorskou beskikbaar vir {role} nie.")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Ubuka kuqala iphothali: {role}"), QStringLiteral("Akukho ukubuka kuqala okutholakalayo kwe-{role}.")}},
        {QStringLiteral("st"),
         {QStringLiteral("O sheba potale pele: {role}"), QStringLiteral("Ha ho tjhebo-pele e fumanehang bakeng sa {role}.")}},
    };
    return content;
}

} // namespace lumivra
