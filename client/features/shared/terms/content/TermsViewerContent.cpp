/*
 * Supplies the two legal-viewer texts, the scroll hint and the confirm-button label, for the same
 * five language codes the other content tables use.
 */
#include "features/shared/terms/content/TermsViewerContent.h"

namespace lumivra {

// Returns a single shared table by reference.
const LocalizedMap<TermsViewerContent> &termsViewerContent()
{
    // Built once on the first call and kept until exit. A language that is added needs both
    // fields; a field left out stays empty, which shows as a blank hint or a blank button label.
    static const LocalizedMap<TermsViewerContent> content{
        {QStringLiteral("en"), {.hint = QStringLiteral("Scroll to the bottom to continue"),
                                .button = QStringLiteral("I've read this")}},
        {QStringLiteral("es"),
         {.hint = QStringLiteral("Desplázate hasta el final para continuar"),
          .button = QStringLiteral("Ya lo he leído")}},
        {QStringLiteral("af"), {.hint = QStringLiteral("Blaai tot onder om voort te gaan"),
                                .button = QStringLiteral("Ek het dit gelees")}},
        {QStringLiteral("zu"), {.hint = QStringLiteral("Skrolela phansi ukuze uqhubeke"),
                                .button = QStringLiteral("Sengikufundile lokhu")}},
        {QStringLiteral("st"), {.hint = QStringLiteral("Skrolela tlase ho tswela pele"),
                                .button = QStringLiteral("Ke se ke e badile")}},
    };
    return content;
}

} // namespace lumivra
