#pragma once

#include <span>
#include <string_view>

namespace lumivra {

// A lesson's title and one-sentence description in one language.
struct LessonCaption {
    std::string_view lessonId;
    const char *title;
    const char *description;
};

using LessonCaptionTable = std::span<const LessonCaption>;

// The captions of a language (English when the language has none). Only
// English covers "phonics" and "reading": those programmes are English only.
LessonCaptionTable lessonCaptionsFor(std::string_view languageCode);

namespace content_en {
LessonCaptionTable lessonCaptions();
}
namespace content_es {
LessonCaptionTable lessonCaptions();
}
namespace content_af {
LessonCaptionTable lessonCaptions();
}
namespace content_zu {
LessonCaptionTable lessonCaptions();
}
namespace content_st {
LessonCaptionTable lessonCaptions();
}

} // namespace lumivra
