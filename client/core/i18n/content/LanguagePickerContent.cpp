/*
 * Holds the language picker's title and its change-language label in each of the five interface
 * languages, read through localized.
 */
#include "core/i18n/content/LanguagePickerContent.h"

namespace lumivra {

const LocalizedMap<LanguagePickerContent> &languagePickerContent()
{
    // Static and built once; every entry fills both fields, and "en" is the fallback for unknown
    // codes.
    static const LocalizedMap<LanguagePickerContent> content{
        {QStringLiteral("en"), {.title = QStringLiteral("Language"),
                                .changeLanguage = QStringLiteral("Change language")}},
        {QStringLiteral("es"), {.title = QStringLiteral("Idioma"), .changeLanguage = QStringLiteral("Cambiar idioma")}},
        {QStringLiteral("af"), {.title = QStringLiteral("Taal"), .changeLanguage = QStringLiteral("Verander taal")}},
        {QStringLiteral("zu"), {.title = QStringLiteral("Ulimi"), .changeLanguage = QStringLiteral("Shintsha ulimi")}},
        {QStringLiteral("st"), {.title = QStringLiteral("Puo"), .changeLanguage = QStringLiteral("Fetola puo")}},
    };
    return content;
}

} // namespace lumivra
