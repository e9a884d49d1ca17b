/*
 * Defines the five interface language codes and maps a code to its native name and to the language
 * the toolkit uses for its own texts.
 */
#include "core/i18n/SupportedLanguages.h"

namespace lumivra {

const QStringList &supportedLanguageCodes()
{
    // Picker order; isSupportedLanguage matches these codes exactly and case-sensitively.
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("af"),
                                   QStringLiteral("zu"), QStringLiteral("st")};
    return codes;
}

bool isSupportedLanguage(const QString &code) { return supportedLanguageCodes().contains(code); }

QString localeDisplayName(const QString &code)
{
    if (code == QLatin1String("en")) {
        return QStringLiteral("English");
    }
    if (code == QLatin1String("es")) {
        return QStringLiteral("Español");
    }
    if (code == QLatin1String("af")) {
        return QStringLiteral("Afrikaans");
    }
    if (code == QLatin1String("zu")) {
        return QStringLiteral("isiZulu");
    }
    if (code == QLatin1String("st")) {
        return QStringLiteral("Sesotho");
    }
    // An unknown code such as "fr" is shown as "fr" itself.
    return code;
}

QString toolkitLanguageFor(const QString &code)
{
    // "st" gives "en", an unknown "fr" gives "en", and "zu" stays "zu".
    return code == QLatin1String("st") || !isSupportedLanguage(code) ? QStringLiteral("en") : code;
}

} // namespace lumivra
