#pragma once

#include <array>
#include <span>
#include <string_view>

namespace lumivra {

// One question of a reading lesson's exercise: four options, one right.
struct ReadingQuestion {
    const char *prompt;
    std::array<const char *, 4> options;
    int correctIndex;
};

struct ReadingQuestionSet {
    std::string_view lessonId;
    std::span<const ReadingQuestion> questions;
};

using ReadingQuestionBank = std::span<const ReadingQuestionSet>;

// Reading exists in English only; every language reads the English bank.
ReadingQuestionBank readingQuestionBankFor(std::string_view languageCode);

// A lesson's questions in bank order (empty for an unknown id).
std::span<const ReadingQuestion> readingQuestionsFor(std::string_view lessonId,
                                                     std::string_view languageCode = "en");

namespace content_en {
ReadingQuestionBank readingQuestions();
}

} // namespace lumivra
