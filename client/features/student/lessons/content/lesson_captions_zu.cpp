#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_zu {

namespace {
constexpr LessonCaption kCaptions[] = {
    {"beliefs", "Izinkolelo",
     "Funda ukuthi izinkolelo onazo ngawe ziyakhiwa, awuzalwa nazo — nokuthi ungazakha kanjani ezikusiza ukuthi "
     "uzuze okwengeziwe."},
    {"brain_and_mind", "Ubuchopho Nengqondo",
     "Thola ukuthi ubuchopho bakho nengqondo yakho kusebenza kanjani ndawonye ukuze ufunde ngokushesha futhi "
     "ukhumbule lokho okufundayo."},
    {"reading_and_conceptualizing", "Ukufunda Nokwakha Imiqondo",
     "Funda ukuguqula amagama owafundayo abe yizithombe engqondweni yakho, ukuze uqonde futhi ukhumbule lokho "
     "okufundayo — hhayi nje ukuwaphimisa."},
    {"understanding_strategy", "Isu Lokuqonda",
     "Indlela yezinyathelo ezi-8 yokwazi kahle noma yiliphi igama, itemu noma uphawu olukubambezelayo, ukuze "
     "kungabikho lutho olufundayo noma oluzwayo olukudidayo isikhathi eside."},
    {"virtual_reading", "Ukufunda Ngezithombe Zengqondo",
     "Indlela yezinyathelo ezi-4 yokufunda okuthile kanye bese ukukhumbula — uguqula izithombe zengqondo zibe "
     "yizinkumbulo ezicebile ezisebenzisa zonke izinzwa."},
    {"how_to_revise", "Indlela Yokubuyekeza",
     "Isu lokubuyekeza eligxile ngqo kulokho ongakakwazi, ukuze isikhathi sakho sokufunda sisebenze kangcono "
     "namamaki akho athuthuke."},
    {"how_to_learn_anything", "Indlela Yokufunda Noma Yini",
     "Indlela yezinyathelo ezi-7 ongayisebenzisa kunoma yisiphi isifundo — izibalo, isayensi, izilimi noma "
     "umlando — ukuze usifunde ngokushesha futhi usikhumbule isikhathi eside."},
};
} // namespace

LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_zu
