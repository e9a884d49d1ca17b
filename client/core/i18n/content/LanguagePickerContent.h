#pragma once

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the language picker sheet and of LanguageSelectorButton.
struct LanguagePickerContent {
    QString title;          // "Language"
    QString changeLanguage; // "Change language"
};

const LocalizedMap<LanguagePickerContent> &languagePickerContent();

} // namespace lumivra
