/*
 * Supplies the Sesotho texts of the school home tutorial, with the same welcome, members and
 * settings fields as the other languages. They are held in one compile-time constant that
 * schoolTutorial returns by reference.
 */
#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_st {

namespace {
constexpr SchoolTutorialContent kContent = {
    .welcomeTitle = "Rea o amohela phothaleng ya Sekolo sa hao!",
    .welcomeBody = "Laola batho ba sekolo sa hao, ditefello le puisano le malapa sebakeng se le seng.",
    .membersTitle = "Laola matichere, baithuti le batswadi",
    .membersBody = "Lenane ka leng le o fa khoutu eo o e arolelanang le titjhere, moithuti kapa motswadi, ya e kenyang ha a ingodisa ho hokela akhaonte ya hae le sekolo sa hao.",
    .settingsTitle = "Disetting",
    .settingsBody = "Tobetsa letshwao la gere neng kapa neng ho fetola puo kapa phasewete, kapa ho laola ditefello.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    // The constant lives for the whole program, so callers may keep this reference.
    return kContent;
}

} // namespace lumivra::content_st
