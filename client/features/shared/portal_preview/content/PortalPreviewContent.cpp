/*
 * Supplies, per language code, the portal preview's banner text and the text shown when a role has
 * no preview. Each string keeps the literal "{role}" token wherever its grammar places it.
 */
#include "features/shared/portal_preview/content/PortalPreviewContent.h"

namespace lumivra {

const LocalizedMap<PortalPreviewContent> &portalPreviewContent()
{
    // Built once, on the first call. The "{role}" token must stay spelled exactly the same in
    // every language, because each sentence relies on it being filled in.
    static const LocalizedMap<PortalPreviewContent> content{
        {QStringLiteral("en"),
         {.banner = QStringLiteral("Previewing the {role} portal"),
          .fallback = QStringLiteral("No preview available for {role}.")}},
        {QStringLiteral("es"),
         {.banner = QStringLiteral("Vista previa del portal: {role}"),
          .fallback = QStringLiteral("No hay vista previa disponible para {role}.")}},
        {QStringLiteral("af"),
         {.banner = QStringLiteral("Voorskou van die portaal: {role}"),
          .fallback = QStringLiteral("Geen voorskou beskikbaar vir {role} nie.")}},
        {QStringLiteral("zu"),
         {.banner = QStringLiteral("Ubuka kuqala iphothali: {role}"),
          .fallback = QStringLiteral("Akukho ukubuka kuqala okutholakalayo kwe-{role}.")}},
        {QStringLiteral("st"),
         {.banner = QStringLiteral("O sheba potale pele: {role}"),
          .fallback = QStringLiteral("Ha ho tjhebo-pele e fumanehang bakeng sa {role}.")}},
    };
    // Returns the static map by reference, so it is valid for the whole run.
    return content;
}

} // namespace lumivra
