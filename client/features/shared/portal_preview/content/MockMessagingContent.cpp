#include "features/shared/portal_preview/content/MockMessagingContent.h"

namespace lumivra {

const LocalizedMap<MockMessagingContent> &mockMessagingContent()
{
    static const LocalizedMap<MockMessagingContent> content{
        {QStringLiteral("en"),
         {QStringLiteral("Messaging"), QStringLiteral("Sample conversation — for demo purposes"),
          QStringLiteral("Type a message...")}},
        {QStringLiteral("es"),
         {QStringLiteral("Mensajes"), QStringLiteral("Conversación de ejemplo: solo para demostración"),
          QStringLiteral("Escribe un mensaje...")}},
        {QStringLiteral("af"),
         {QStringLiteral("Boodskappe"), QStringLiteral("Voorbeeldgesprek — slegs vir demonstrasie"),
          QStringLiteral("Tik 'n boodskap...")}},
        {QStringLiteral("zu"),
         {QStringLiteral("Imilayezo"), QStringLiteral("Ingxoxo eyisibonelo — eyokubonisa kuphela"),
          QStringLiteral("Thayipha umlayezo...")}},
        {QStringLiteral("st"),
         {QStringLiteral("Melaetsa"), QStringLiteral("Puisano ya mohlala — bakeng sa pontsho feela"),
          QStringLiteral("Ngola molaetsa...")}},
    };
    return content;
}

} // namespace lumivra
