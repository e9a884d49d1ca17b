#include "features/student/home/content/StudentTutorialContent.h"

namespace lumivra::content_zu {

namespace {
constexpr StudentTutorialContent kContent = {
    "Siyakwamukela kuphothali yakho yomfundi!",
    "Yilapha ufunda khona indlela yokufunda. Nalu uhambo olufushane lwezinto eziyinhloko ongazenza.",
    "Uhlelo lwakho, i-XP nezinkolelo",
    "Ibheji ephezulu ikhombisa uhlelo lwakho, i-XP oyizuzile nokuthi zingaki izinkolelo ezisejenalini "
    "yakho. Thepha i-XP ukuze ubone ukuthi ungazuza kanjani okwengeziwe.",
    "Izifundo zakho",
    "Thepha isifundo ukuze usiqale. Ezikhiyiwe zikutshela ukuthi yiliphi izinga elizivulayo.",
    "Izilungiselelo",
    "Thepha igiya noma nini ukuze ushintshe ulimi noma itimu, uthuthukise uhlelo lwakho noma uphinde "
    "ubuke lo mhlahlandlela.",
    "Uvule izici ezintsha!",
};
} // namespace

const StudentTutorialContent &studentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_zu
