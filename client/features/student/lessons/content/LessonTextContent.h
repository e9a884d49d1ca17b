#pragma once

#include <span>
#include <string_view>

namespace lumivra {

// One card of a lesson's written version: a heading and one paragraph.
struct LessonTextSection {
    const char *heading;
    const char *body;
};

// The written version of one strategy lesson, in reading order.
struct LessonText {
    std::string_view lessonId;
    std::span<const LessonTextSection> sections;
};

using LessonTextTable = std::span<const LessonText>;

// All written lessons of a language (English when the language has none).
LessonTextTable lessonTextContentFor(std::string_view languageCode);

// The sections of one lesson; empty for a lesson without a written version.
std::span<const LessonTextSection> lessonTextSectionsFor(std::string_view lessonId,
                                                         std::string_view languageCode);

namespace content_en {
LessonTextTable lessonTexts();
}
namespace content_es {
LessonTextTable lessonTexts();
}
namespace content_af {
LessonTextTable lessonTexts();
}
namespace content_zu {
LessonTextTable lessonTexts();
}
namespace content_st {
LessonTextTable lessonTexts();
}

} // namespace lumivra
