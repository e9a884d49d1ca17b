/*
 * Gives the Afrikaans texts of the student tutorial. Callers reach them through
 * studentTutorialContentFor with the code "af". The content is a constexpr constant in an unnamed
 * namespace, so the reference that is returned stays valid for the whole run.
 */
#include "features/student/home/content/StudentTutorialContent.h"

namespace lumivra::content_af {

namespace {
// The designated initialisers must follow StudentTutorialContent's field order. A field left out
// would be a null pointer, which the tutorial passes straight to QString::fromUtf8.
constexpr StudentTutorialContent kContent = {
    .welcomeTitle = "Welkom by jou leerderportaal!",
    .welcomeBody = "Hier leer jy hoe om te leer. Hier is 'n vinnige toer deur die belangrikste dinge wat jy kan doen.",
    .badgeTitle = "Jou plan, XP en oortuigings",
    .badgeBody = "Die kenteken bo-aan wys jou plan, die XP wat jy verdien het en hoeveel oortuigings in jou joernaal "
                 "is. Tik op XP om te sien hoe jy meer kan verdien.",
    .lessonsTitle = "Jou lesse",
    .lessonsBody = "Tik op 'n les om dit te begin. Geslote lesse wys watter vlak hulle oopsluit.",
    .settingsTitle = "Instellings",
    .settingsBody = "Tik enige tyd op die ratjie om jou taal of tema te verander, jou plan op te gradeer of hierdie "
                    "tutoriaal weer te speel.",
    .unlockedTitle = "Jy het nuwe funksies oopgesluit!",
};
} // namespace

// Returns the same static object on every call.
const StudentTutorialContent &studentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_af
