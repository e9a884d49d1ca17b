/*
 * Supplies the Zulu title and one-sentence description for each of the seven lessons as a fixed
 * compile-time table, which lessonCaptions() hands out; nothing in it changes at runtime.
 */
#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_zu {

namespace {
// One entry per lesson, using the same seven ids in the same order as the lesson text tables.
// Lesson text is matched by exact id string, so a misspelled id finds no sections. The step counts
// in the descriptions (ezi-8, ezi-4, ezi-7) repeat the counts used in the lesson bodies, so change
// them together. Adjacent literals in a description join with nothing between them, which is why
// each fragment but the last ends in a space.
constexpr LessonCaption kCaptions[] = {
    {.lessonId = "beliefs",
     .title = "Izinkolelo",
     .description = "Funda ukuthi izinkolelo onazo ngawe ziyakhiwa, awuzalwa nazo — nokuthi ungazakha kanjani ezikusiza ukuthi "
                    "uzuze okwengeziwe."},
    {.lessonId = "brain_and_mind",
     .title = "Ubuchopho Nengqondo",
     .description = "Thola ukuthi ubuchopho bakho nengqondo yakho kusebenza kanjani ndawonye ukuze ufunde ngokushesha futhi "
                    "ukhumbule lokho okufundayo."},
    {.lessonId = "reading_and_conceptualizing",
     .title = "Ukufunda Nokwakha Imiqondo",
     .description = "Funda ukuguqula amagama owafundayo abe yizithombe engqondweni yakho, ukuze uqonde futhi ukhumbule lokho "
                    "okufundayo — hhayi nje ukuwaphimisa."},
    {.lessonId = "understanding_strategy",
     .title = "Isu Lokuqonda",
     .description = "Indlela yezinyathelo ezi-8 yokwazi kahle noma yiliphi igama, itemu noma uphawu olukubambezelayo, ukuze "
                    "kungabikho lutho olufundayo noma oluzwayo olukudidayo isikhathi eside."},
    {.lessonId = "virtual_reading",
     .title = "Ukufunda Ngezithombe Zengqondo",
     .description = "Indlela yezinyathelo ezi-4 yokufunda okuthile kanye bese ukukhumbula — uguqula izithombe zengqondo zibe "
                    "yizinkumbulo ezicebile ezisebenzisa zonke izinzwa."},
    {.lessonId = "how_to_revise",
     .title = "Indlela Yokubuyekeza",
     .description = "Isu lokubuyekeza eligxile ngqo kulokho ongakakwazi, ukuze isikhathi sakho sokufunda sisebenze kangcono "
                    "namamaki akho athuthuke."},
    {.lessonId = "how_to_learn_anything",
     .title = "Indlela Yokufunda Noma Yini",
     .description = "Indlela yezinyathelo ezi-7 ongayisebenzisa kunoma yisiphi isifundo — izibalo, isayensi, izilimi noma "
                    "umlando — ukuze usifunde ngokushesha futhi usikhumbule isikhathi eside."},
};
} // namespace

// Returns the whole table converted from the constexpr array. The array has static storage, so
// anything viewing it stays valid for the life of the program.
LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_zu
