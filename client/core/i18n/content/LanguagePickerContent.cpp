#include "core/i18n/content/LanguagePickerContent.h"

namespace lumivra {

const LocalizedMap<LanguagePickerContent> &languagePickerContent()
{
    static const LocalizedMap<LanguagePickerContent> content{
        {QStringLiteral("en"), {QStringLiteral("Language"), QStringLiteral("Change language")}},
        {QStringLiteral("es"), {QStringLiteral("Idioma"), QStringLiteral("Cambiar idioma")}},
        {QStringLiteral("af"), {QStringLiteral("Taal"), QStringLiteral("Verander taal")}},
        {QStringLiteral("zu"), {QStringLiteral("Ulimi"), QStringLiteral("Shintsha ulimi")}},
        {QStringLiteral("st"), {QStringLiteral("Puo"), QStringLiteral("Fetola puo")}},
    };
    return content;
}

} // namespace lumivra
