#include "core/router/content/RouterErrorContent.h"

namespace lumivra {

const LocalizedMap<RouterErrorContent> &routerErrorContent()
{
    static const LocalizedMap<RouterErrorContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Page not found"), QStringLiteral("This page could not be opened."),
          QStringLiteral("Back to the start")}},
        {QStringLiteral("es"),
         {QStringLiteral("Página no encontrada"), QStringLiteral("No se pudo abrir esta página."),
          QStringLiteral("Volver al inicio")}},
        {QStringLiteral("af"),
         {QStringLiteral("Bladsy nie gevind nie"), QStringLiteral("Hierdie bladsy kon nie oopgemaak word nie."),
          QStringLiteral("Terug na die begin")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Ikhasi alitholakalanga"), QStringLiteral("Leli khasi alikwazanga ukuvulwa."),
          QStringLiteral("Buyela ekuqaleni")}},
        {QStringLiteral("st"),
         {QStringLiteral("Leqephe ha le a fumanwa"), QStringLiteral("Leqephe lena ha le a kgona ho bulwa."),
          QStringLiteral("Kgutlela qalong")}},
    };
    return content;
}

} // namespace lumivra
