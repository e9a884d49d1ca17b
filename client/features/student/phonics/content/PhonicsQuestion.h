#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace lumivra {

enum class PhonicsQuestionType { letterSound, pictureMatch, oddOneOut, wordCompletion };

// One multiple-choice question of a phonics video's exercise. `imagePaths`
// runs parallel to `options` and is set only for `pictureMatch`.
struct PhonicsQuestion {
    PhonicsQuestionType type;
    const char *prompt;
    std::array<const char *, 4> options;
    int correctIndex;
    std::array<const char *, 4> imagePaths{};
};

// The questions of one phonics video, keyed by the video id.
struct PhonicsQuestionSet {
    std::string_view videoId;
    std::span<const PhonicsQuestion> questions;
};

using PhonicsQuestionBank = std::span<const PhonicsQuestionSet>;

// Phonics exists in English only; every language reads the English bank.
PhonicsQuestionBank phonicsQuestionBankFor(std::string_view languageCode);

// A video's questions in bank order (empty for an unknown id).
std::span<const PhonicsQuestion> phonicsQuestionsFor(std::string_view videoId,
                                                     std::string_view languageCode = "en");

// Every `wordCompletion` question of the bank: the Word Builder pool.
std::vector<PhonicsQuestion> wordBuilderPool(std::string_view languageCode = "en");

namespace content_en {
PhonicsQuestionBank phonicsQuestions();
}

} // namespace lumivra
