#pragma once

#include <QString>
#include <QStringList>

namespace lumivra {

// The interface languages in picker order: "en", "es", "af", "zu", "st".
const QStringList &supportedLanguageCodes();
[[nodiscard]] bool isSupportedLanguage(const QString &code);
// "English", "Español", "Afrikaans", "isiZulu", "Sesotho"; any other code is returned unchanged.
QString localeDisplayName(const QString &code);
// The language handed to the toolkit for its own texts: the code when the
// toolkit has texts for it, else "en" (it has none for Sesotho).
QString toolkitLanguageFor(const QString &code);

} // namespace lumivra
