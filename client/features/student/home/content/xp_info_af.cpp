/*
 * Supplies the Afrikaans text for the XP explainer as one compile-time constant, which xpInfo
 * hands out by reference. The function sits in content_af, so each language file can define the
 * same name without a clash.
 */
#include "features/student/home/content/XpInfoContent.h"

namespace lumivra::content_af {

namespace {
// The designated initialisers must keep XpInfoContent's member order or the build fails. The five
// rule lines are display text only, and nothing here reads the numbers in them.
constexpr XpInfoContent kContent = {
    .title = "Wat is XP?",
    .whatIsIt = "Dit is die geldeenheid van die Lumivra-speletjie, 'n metgesel van hierdie toep. Ruil jou verdiende "
                "XP in vir speeltyd teen 4 XP per minuut.",
    .howHeading = "Hoe verdien jy dit?",
    .howText = "Jy verdien XP deur te leer. Voltooi 'n les vir die eerste keer, voltooi 'n opvoedkundige assessering "
               "('n eenmalige beloning vir elke toets), voeg redes by jou Oortuigingsjoernaal en woorde by jou "
               "Woordeskatbouer. Jou onderwysers en ouers kan jou ook XP gee vir goeie werk, harde werk en goeie "
               "gedrag.",
    .rulesHeading = "Maniere om XP te verdien",
    .rules = {
              "+10 XP — 'n les vir die eerste keer voltooi",
              "+5 XP — 'n opvoedkundige assessering voltooi (eenmalig)",
              "+3 XP — 'n rede by jou Oortuigingsjoernaal voeg",
              "+5 XP — 'n woord by jou Woordeskatbouer voeg",
              "Plus wat jou onderwyser of ouer ook al vir jou gee!"},
    .gotIt = "Reg so",
};
} // namespace

const XpInfoContent &xpInfo()
{
    return kContent;
}

} // namespace lumivra::content_af
