/*
 * Keeps the test-account portal switch texts per language in a static map built on the first call.
 * Each errorPrefix ends with a colon and a space, so the failure message is appended straight
 * after it: "Could not switch role: " followed by the message.
 */
#include "core/shell/content/TestAccountRoleSwitcherContent.h"

namespace lumivra {

const LocalizedMap<TestAccountRoleSwitcherContent> &testAccountRoleSwitcherContent()
{
    // In every language the sheet title repeats the tooltip's verb phrase, and the tooltip adds
    // the test-account note in parentheses.
    static const LocalizedMap<TestAccountRoleSwitcherContent> content{
        {QStringLiteral("en"), {.tooltip = "Switch portal (test account)",
                                .sheetTitle = "Switch portal",
                                .errorPrefix = "Could not switch role: "}},
        {QStringLiteral("es"),
         {.tooltip = "Cambiar de portal (cuenta de prueba)",
          .sheetTitle = "Cambiar de portal",
          .errorPrefix = "No se pudo cambiar el rol: "}},
        {QStringLiteral("af"), {.tooltip = "Wissel portaal (toetsrekening)",
                                .sheetTitle = "Wissel portaal",
                                .errorPrefix = "Kon nie die rol wissel nie: "}},
        {QStringLiteral("zu"),
         {.tooltip = "Shintsha iphothali (i-akhawunti yokuhlola)",
          .sheetTitle = "Shintsha iphothali",
          .errorPrefix = "Ayikwazanga ukushintsha indima: "}},
        {QStringLiteral("st"),
         {.tooltip = "Fetola potale (akhaonto ya teko)",
          .sheetTitle = "Fetola potale",
          .errorPrefix = "Ha e a kgona ho fetola karolo: "}},
    };
    return content;
}

} // namespace lumivra
