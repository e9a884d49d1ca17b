/*
 * Supplies, keyed by language code, the title, banner and input hint of the sample messaging
 * screen in the portal preview. The same five codes are used by the fake contact files, so each
 * language has both its texts and its sample conversations.
 */
#include "features/shared/portal_preview/content/MockMessagingContent.h"

namespace lumivra {

const LocalizedMap<MockMessagingContent> &mockMessagingContent()
{
    // This function-local static is built on the first call only, and C++ makes that
    // initialisation thread-safe. Later calls reuse it.
    static const LocalizedMap<MockMessagingContent> content{
        {QStringLiteral("en"),
         {.title = QStringLiteral("Messaging"),
          .banner = QStringLiteral("Sample conversation — for demo purposes"),
          .inputHint = QStringLiteral("Type a message...")}},
        {QStringLiteral("es"),
         {.title = QStringLiteral("Mensajes"),
          .banner = QStringLiteral("Conversación de ejemplo: solo para demostración"),
          .inputHint = QStringLiteral("Escribe un mensaje...")}},
        {QStringLiteral("af"),
         {.title = QStringLiteral("Boodskappe"),
          .banner = QStringLiteral("Voorbeeldgesprek — slegs vir demonstrasie"),
          .inputHint = QStringLiteral("Tik 'n boodskap...")}},
        {QStringLiteral("zu"),
         {.title = QStringLiteral("Imilayezo"),
          .banner = QStringLiteral("Ingxoxo eyisibonelo — eyokubonisa kuphela"),
          .inputHint = QStringLiteral("Thayipha umlayezo...")}},
        {QStringLiteral("st"),
         {.title = QStringLiteral("Melaetsa"),
          .banner = QStringLiteral("Puisano ya mohlala — bakeng sa pontsho feela"),
          .inputHint = QStringLiteral("Ngola molaetsa...")}},
    };
    // Returns a reference to the static map, so it stays valid for the rest of the process.
    return content;
}

} // namespace lumivra
