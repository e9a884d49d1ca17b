/*
 * Gives the Zulu texts of the student tutorial. Callers reach them through
 * studentTutorialContentFor with the code "zu". The content lives in a constexpr constant with
 * static storage, so the reference that is returned stays valid for the whole run.
 */
#include "features/student/home/content/StudentTutorialContent.h"

namespace lumivra::content_zu {

namespace {
// The designated initialisers must keep the struct's field order. Split strings are adjacent
// literals that join at compile time. A field left out would be a null pointer, which the tutorial
// passes straight to QString::fromUtf8.
constexpr StudentTutorialContent kContent = {
    .welcomeTitle = "Siyakwamukela kuphothali yakho yomfundi!",
    .welcomeBody = "Yilapha ufunda khona indlela yokufunda. Nalu uhambo olufushane lwezinto eziyinhloko ongazenza.",
    .badgeTitle = "Uhlelo lwakho, i-XP nezinkolelo",
    .badgeBody = "Ibheji ephezulu ikhombisa uhlelo lwakho, i-XP oyizuzile nokuthi zingaki izinkolelo ezisejenalini "
                 "yakho. Thepha i-XP ukuze ubone ukuthi ungazuza kanjani okwengeziwe.",
    .lessonsTitle = "Izifundo zakho",
    .lessonsBody = "Thepha isifundo ukuze usiqale. Ezikhiyiwe zikutshela ukuthi yiliphi izinga elizivulayo.",
    .settingsTitle = "Izilungiselelo",
    .settingsBody = "Thepha igiya noma nini ukuze ushintshe ulimi noma itimu, uthuthukise uhlelo lwakho noma uphinde "
                    "ubuke lo mhlahlandlela.",
    .unlockedTitle = "Uvule izici ezintsha!",
};
} // namespace

// Returns the same static object on every call.
const StudentTutorialContent &studentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_zu
