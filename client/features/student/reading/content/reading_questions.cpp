/*
 * Resolves a language code to a reading question bank through a one-entry locale table, then finds
 * one lesson's questions by a linear scan of that bank.
 */
#include "features/student/reading/content/ReadingQuestion.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<ReadingQuestionBank (*)()> kReadingQuestionsByLocale[] = {
    {.code = "en", .value = &content_en::readingQuestions},
};
} // namespace

ReadingQuestionBank readingQuestionBankFor(std::string_view languageCode)
{
    return pickLocale(kReadingQuestionsByLocale, languageCode)();
}

std::span<const ReadingQuestion> readingQuestionsFor(std::string_view lessonId, std::string_view languageCode)
{
    for (const ReadingQuestionSet &set : readingQuestionBankFor(languageCode)) {
        if (set.lessonId == lessonId)
            return set.questions;
    }
    // An id that matches no set gives an empty span, so callers must handle a lesson with zero
    // questions.
    return {};
}

} // namespace lumivra
