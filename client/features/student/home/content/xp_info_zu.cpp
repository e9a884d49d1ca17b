/*
 * Carries the isiZulu strings of the XP explainer, stored at compile time and returned by
 * content_zu::xpInfo. It is one of five same-named functions in this document, kept apart by their
 * namespaces.
 */
#include "features/student/home/content/XpInfoContent.h"

namespace lumivra::content_zu {

namespace {
// The rules list holds five lines, the same count and order as the other language files. Keeping
// them aligned is manual, since no code here compares them.
constexpr XpInfoContent kContent = {
    .title = "Yini i-XP?",
    .whatIsIt = "Iyimali yomdlalo we-Lumivra, umngane walolu hlelo. Shintshanisa i-XP oyizuzile ngesikhathi sokudlala "
                "ngesilinganiso se-XP engu-4 ngomzuzu.",
    .howHeading = "Uyizuza kanjani?",
    .howText = "Uzuza i-XP ngokufunda. Qeda isifundo okokuqala, qedela ukuhlolwa kwezemfundo (umklomelo owodwa kukho "
               "konke ukuhlolwa), engeza izizathu ku-Ijenali Yezinkolelo namagama ku-Umakhi Wamagama. Othisha bakho "
               "nabazali bakho nabo bangakunika i-XP ngomsebenzi omuhle, ngomzamo nangokuziphatha kahle.",
    .rulesHeading = "Izindlela zokuzuza i-XP",
    .rules = {
              "+10 XP — ukuqeda isifundo okokuqala",
              "+5 XP — ukuqedela ukuhlolwa kwezemfundo (kanye kuphela)",
              "+3 XP — ukwengeza isizathu ku-Ijenali Yezinkolelo",
              "+5 XP — ukwengeza igama ku-Umakhi Wamagama",
              "Kanye nanoma yini onikwa yona nguthisha noma ngumzali wakho!"},
    .gotIt = "Ngiyezwa",
};
} // namespace

const XpInfoContent &xpInfo()
{
    return kContent;
}

} // namespace lumivra::content_zu
