/*
 * Looks up phonics quiz content by language through a locale table, then filters it by video id or
 * by question type.
 */
#include "features/student/phonics/content/PhonicsQuestion.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<PhonicsQuestionBank (*)()> kPhonicsQuestionsByLocale[] = {
    {.code = "en", .value = &content_en::phonicsQuestions},
};
} // namespace

PhonicsQuestionBank phonicsQuestionBankFor(std::string_view languageCode)
{
    return pickLocale(kPhonicsQuestionsByLocale, languageCode)();
}

std::span<const PhonicsQuestion> phonicsQuestionsFor(std::string_view videoId, std::string_view languageCode)
{
    // Linear scan: the first set whose id equals videoId wins, and an unknown id gives an empty
    // span.
    for (const PhonicsQuestionSet &set : phonicsQuestionBankFor(languageCode)) {
        if (set.videoId == videoId)
            return set.questions;
    }
    return {};
}

std::vector<PhonicsQuestion> wordBuilderPool(std::string_view languageCode)
{
    std::vector<PhonicsQuestion> pool;
    for (const PhonicsQuestionSet &set : phonicsQuestionBankFor(languageCode)) {
        for (const PhonicsQuestion &question : set.questions) {
            // Copies only wordCompletion questions, in bank order, so sets without one add
            // nothing.
            if (question.type == PhonicsQuestionType::wordCompletion)
                pool.push_back(question);
        }
    }
    return pool;
}

} // namespace lumivra
