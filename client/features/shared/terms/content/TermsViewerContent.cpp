#include "features/shared/terms/content/TermsViewerContent.h"

namespace lumivra {

const LocalizedMap<TermsViewerContent> &termsViewerContent()
{
    static const LocalizedMap<TermsViewerContent> content{
        {QStringLiteral("en"), {QStringLiteral("Scroll to the bottom to continue"), QStringLiteral("I've read this")}},
        {QStringLiteral("es"),
         {QStringLiteral("Desplázate hasta el final para continuar"), QStringLiteral("Ya lo he leído")}},
        {QStringLiteral("af"), {QStringLiteral("Blaai tot onder om voort te gaan"), QStringLiteral("Ek het dit gelees")}},
        {QStringLiteral("zu"), {QStringLiteral("Skrolela phansi ukuze uqhubeke"), QStringLiteral("Sengikufundile lokhu")}},
        {QStringLiteral("st"), {QStringLiteral("Skrolela tlase ho tswela pele"), QStringLiteral("Ke se ke e badile")}},
    };
    return content;
}

} // namespace lumivra
