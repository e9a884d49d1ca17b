/*
 * Routes a language code to that locale's lesson text table, then finds one lesson's sections in
 * it by id.
 */
#include "features/student/lessons/content/LessonTextContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<LessonTextTable (*)()> kLessonTextContentByLocale[] = {
    {.code = "en", .value = &content_en::lessonTexts},
    {.code = "es", .value = &content_es::lessonTexts},
    {.code = "af", .value = &content_af::lessonTexts},
    {.code = "zu", .value = &content_zu::lessonTexts},
    {.code = "st", .value = &content_st::lessonTexts},
};
} // namespace

LessonTextTable lessonTextContentFor(std::string_view languageCode)
{
    // pickLocale selects a function pointer, which is then called to build the table.
    return pickLocale(kLessonTextContentByLocale, languageCode)();
}

std::span<const LessonTextSection> lessonTextSectionsFor(std::string_view lessonId,
                                                         std::string_view languageCode)
{
    for (const LessonText &lesson : lessonTextContentFor(languageCode)) {
        if (lesson.lessonId == lessonId)
            return lesson.sections;
    }
    // An unknown lessonId yields an empty span. With duplicate ids the first match wins.
    return {};
}

} // namespace lumivra
