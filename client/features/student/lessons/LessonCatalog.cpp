/*
 * Keeps the fixed lesson list, finds a lesson by id and resolves its display title and
 * description. Both texts come from captionText, which looks in the requested language's caption
 * table, then in the English one, and takes the first non-empty string. lessonTitleFor then falls
 * back to the raw id, and lessonDescriptionFor to empty text.
 */
#include "features/student/lessons/LessonCatalog.h"

#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra {

namespace {

LessonInfo lesson(const char *id, const char *title, SubscriptionTier tier, const char *image,
                  bool phonicsHelper = false)
{
    // Strings are read as Latin-1, so only Latin-1 characters survive. The image name is joined to
    // the asset folder, so phonics.jpg becomes assets/images/lessons/phonics.jpg.
    return {QString::fromLatin1(id), QString::fromLatin1(title), tier, phonicsHelper,
            QStringLiteral("assets/images/lessons/") + QString::fromLatin1(image)};
}

// Scans one language's captions in order, comparing the id's UTF-8 bytes exactly. It returns a
// pointer into that table, or null when the id is absent.
const LessonCaption *captionIn(std::string_view languageCode, const QString &id)
{
    // key must stay alive through the loop, because the string_view compared below points into its
    // buffer.
    const QByteArray key = id.toUtf8();
    for (const LessonCaption &caption : lessonCaptionsFor(languageCode)) {
        if (caption.lessonId == std::string_view(key.constData(), key.size())) {
            return &caption;
        }
    }
    return nullptr;
}

// The first non-empty text of `field` in the language, then in English.
QString captionText(const QString &id, const QString &languageCode, const char *LessonCaption::*field)
{
    const QByteArray code = languageCode.toUtf8();
    // Example: with code "es" and id "phonics", the Spanish captions have no phonics entry, so the
    // second pass over "en" supplies "Phonics". When the code is already "en", English is simply
    // searched twice.
    for (std::string_view language : {std::string_view(code.constData(), code.size()), std::string_view("en")}) {
        const LessonCaption *caption = captionIn(language, id);
        // A null or empty field counts as missing, so a blank entry falls through to English
        // rather than showing nothing.
        if (caption != nullptr && caption->*field != nullptr && *(caption->*field) != '\0') {
            return QString::fromUtf8(caption->*field);
        }
    }
    return {};
}

} // namespace

const QList<LessonInfo> &lessonCatalog()
{
    using enum SubscriptionTier;
    // Built on the first call and kept for the program's life. The list order is the display
    // order.
    static const QList<LessonInfo> catalog{
        lesson("beliefs", "Beliefs", Free, "beliefs.png"),
        lesson("brain_and_mind", "Brain and Mind", Free, "brain_and_mind.png"),
        lesson("phonics", "Phonics", Bronze, "phonics.jpg"),
        lesson("reading", "Reading", Bronze, "reading.jpg"),
        lesson("reading_and_conceptualizing", "Reading and Conceptualizing", Silver,
               "reading_and_conceptualizing.png", true),
        lesson("understanding_strategy", "The Understanding Strategy", Silver, "understanding_strategy.png"),
        lesson("virtual_reading", "Virtual Reading", Gold, "virtual_reading.png"),
        lesson("how_to_revise", "How to Revise", Gold, "how_to_revise.png"),
        lesson("how_to_learn_anything", "How to Learn Anything", Gold, "how_to_learn_anything.png"),
    };
    return catalog;
}

std::optional<LessonInfo> findLesson(const QString &id)
{
    for (const LessonInfo &info : lessonCatalog()) {
        if (info.id == id) {
            return info;
        }
    }
    return std::nullopt;
}

QString lessonTitleFor(const QString &id, const QString &languageCode)
{
    const QString title = captionText(id, languageCode, &LessonCaption::title);
    // An id found in no table, for example one typed into a route, becomes its own title.
    return title.isEmpty() ? id : title;
}

QString lessonDescriptionFor(const QString &id, const QString &languageCode)
{
    return captionText(id, languageCode, &LessonCaption::description);
}

} // namespace lumivra
