#pragma once

#include "core/i18n/Localized.h"

#include <QString>

#include <array>

namespace lumivra {

// Texts of the Vocab Builder tab. Placeholder: "{error}".
struct VocabBuilderScreenContent {
    QString title;
    QString newWord;
    QString askNilo;
    QString myWords;
    QString assignedToYou;
    QString loadFailed;
    QString empty;
};

// The eight questions of the Understanding Strategy, in form order: word,
// meaning, example, sees, hears, feels, word location, speaker.
inline constexpr int kVocabQuestionCount = 8;

// Texts of the add-or-finish form. Placeholder: "{error}".
struct AddVocabWordScreenContent {
    QString notSignedIn;
    QString saveFailed;
    QString titleAssigned;
    QString titleNew;
    QString introAssigned;
    QString introNew;
    std::array<QString, kVocabQuestionCount> questions;
    QString required;
    QString hint;
    QString saveAssigned;
    QString saveNew;
    QString askNilo;
};

// Texts of a word's detail; its section labels are the form's questions
// after the word itself. Placeholder: "{error}".
struct VocabWordDetailScreenContent {
    QString title;
    QString notFound;
    QString loadFailed;
};

const LocalizedMap<VocabBuilderScreenContent> &vocabBuilderScreenContent();
const LocalizedMap<AddVocabWordScreenContent> &addVocabWordScreenContent();
const LocalizedMap<VocabWordDetailScreenContent> &vocabWordDetailScreenContent();

} // namespace lumivra
