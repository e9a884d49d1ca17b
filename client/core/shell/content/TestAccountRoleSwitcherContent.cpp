#include "core/shell/content/TestAccountRoleSwitcherContent.h"

namespace lumivra {

const LocalizedMap<TestAccountRoleSwitcherContent> &testAccountRoleSwitcherContent()
{
    static const LocalizedMap<TestAccountRoleSwitcherContent> content{
        {QStringLiteral("en"), {"Switch portal (test account)", "Switch portal", "Could not switch role: "}},
        {QStringLiteral("es"),
         {"Cambiar de portal (cuenta de prueba)", "Cambiar de portal", "No se pudo cambiar el rol: "}},
        {QStringLiteral("af"), {"Wissel portaal (toetsrekening)", "Wissel portaal", "Kon nie die rol wissel nie: "}},
        {QStringLiteral("zu"),
         {"Shintsha iphothali (i-akhawunti yokuhlola)", "Shintsha iphothali", "Ayikwazanga ukushintsha indima: "}},
        {QStringLiteral("st"),
         {"Fetola potale (akhaonto ya teko)", "Fetola potale", "Ha e a kgona ho fetola karolo: "}},
    };
    return content;
}

} // namespace lumivra
