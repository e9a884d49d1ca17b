#include "features/student/lessons/content/LessonTextContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<LessonTextTable (*)()> kLessonTextContentByLocale[] = {
    {"en", &content_en::lessonTexts},
    {"es", &content_es::lessonTexts},
    {"af", &content_af::lessonTexts},
    {"zu", &content_zu::lessonTexts},
    {"st", &content_st::lessonTexts},
};
} // namespace

LessonTextTable lessonTextContentFor(std::string_view languageCode)
{
    return pickLocale(kLessonTextContentByLocale, languageCode)();
}

std::span<const LessonTextSection> lessonTextSectionsFor(std::string_view lessonId,
                                                         std::string_view languageCode)
{
    for (const LessonText &lesson : lessonTextContentFor(languageCode)) {
        if (lesson.lessonId == lessonId)
            return lesson.sections;
    }
    return {};
}

} // namespace lumivra
