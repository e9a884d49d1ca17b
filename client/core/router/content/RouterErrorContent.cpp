/*
 * Supplies the text of the router's error page (a title, a body and a home-button label) in the
 * same five languages as the portal text; it is built once on the first call and returned by
 * reference.
 */
#include "core/router/content/RouterErrorContent.h"

namespace lumivra {

const LocalizedMap<RouterErrorContent> &routerErrorContent()
{
    // Every entry sets all three fields, so switching language never leaves one of them empty.
    static const LocalizedMap<RouterErrorContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Page not found"),
          .body = QStringLiteral("This page could not be opened."),
          .goHome = QStringLiteral("Back to the start")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Página no encontrada"),
          .body = QStringLiteral("No se pudo abrir esta página."),
          .goHome = QStringLiteral("Volver al inicio")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Bladsy nie gevind nie"),
          .body = QStringLiteral("Hierdie bladsy kon nie oopgemaak word nie."),
          .goHome = QStringLiteral("Terug na die begin")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Ikhasi alitholakalanga"),
          .body = QStringLiteral("Leli khasi alikwazanga ukuvulwa."),
          .goHome = QStringLiteral("Buyela ekuqaleni")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Leqephe ha le a fumanwa"),
          .body = QStringLiteral("Leqephe lena ha le a kgona ho bulwa."),
          .goHome = QStringLiteral("Kgutlela qalong")}},
    };
    return content;
}

} // namespace lumivra
