#include "features/student/lessons/content/LessonCaptionContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<LessonCaptionTable (*)()> kLessonCaptionsByLocale[] = {
    {"en", &content_en::lessonCaptions}, {"es", &content_es::lessonCaptions}, {"af", &content_af::lessonCaptions},
    {"zu", &content_zu::lessonCaptions}, {"st", &content_st::lessonCaptions},
};
} // namespace

LessonCaptionTable lessonCaptionsFor(std::string_view languageCode)
{
    return pickLocale(kLessonCaptionsByLocale, languageCode)();
}

} // namespace lumivra
