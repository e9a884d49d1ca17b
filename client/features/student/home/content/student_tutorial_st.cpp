/*
 * Gives the Sesotho texts of the student tutorial. Callers reach them through
 * studentTutorialContentFor with the code "st". The content lives in a constexpr constant with
 * static storage, so the reference that is returned stays valid for the whole run of the program.
 */
#include "features/student/home/content/StudentTutorialContent.h"

namespace lumivra::content_st {

namespace {
// The designated initialisers must keep the struct's field order. Long strings are split into
// adjacent literals that join at compile time. A field left out would be a null pointer, which the
// tutorial passes straight to QString::fromUtf8.
constexpr StudentTutorialContent kContent = {
    .welcomeTitle = "Rea o amohela portaleng ya hao ya moithuti!",
    .welcomeBody = "Mona ke moo o ithutang ho ithuta. Lena ke leeto le lekgutshwane la dintho tse ka sehloohong tseo o "
                   "ka di etsang.",
    .badgeTitle = "Moralo wa hao, XP le ditumelo",
    .badgeBody = "Beche e ka hodimo e bontsha moralo wa hao, XP eo o e fumaneng le hore na ho na le ditumelo tse kae "
                 "bukaneng ya hao. Tobetsa XP ho bona kamoo o ka fumanang tse ding.",
    .lessonsTitle = "Dithuto tsa hao",
    .lessonsBody = "Tobetsa thuto ho e qala. Tse notletsweng di o bolella hore ke boemo bofe bo di bulang.",
    .settingsTitle = "Disetting",
    .settingsBody = "Tobetsa gere nako efe kapa efe ho fetola puo kapa sebopeho, ho ntlafatsa moralo wa hao kapa ho bapala "
                    "thuto ena hape.",
    .unlockedTitle = "O notlolotse dikarolo tse ntjha!",
};
} // namespace

// Returns the same static object on every call.
const StudentTutorialContent &studentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_st
