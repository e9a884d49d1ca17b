/*
 * Maps each language code to the function that returns that language's caption table. pickLocale
 * chooses the entry for a code, and the chosen function is called to produce the table.
 */
#include "features/student/lessons/content/LessonCaptionContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<LessonCaptionTable (*)()> kLessonCaptionsByLocale[] = {
    {.code = "en", .value = &content_en::lessonCaptions},
    {.code = "es", .value = &content_es::lessonCaptions},
    {.code = "af", .value = &content_af::lessonCaptions},
    {.code = "zu", .value = &content_zu::lessonCaptions},
    {.code = "st", .value = &content_st::lessonCaptions},
};
} // namespace

LessonCaptionTable lessonCaptionsFor(std::string_view languageCode)
{
    return pickLocale(kLessonCaptionsByLocale, languageCode)();
}

} // namespace lumivra
