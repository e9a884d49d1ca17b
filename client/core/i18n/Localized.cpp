/*
 * Replaces "{name}" markers one pair at a time; for example "Hi {name}" with {"name", "Ana"} gives
 * "Hi Ana".
 */
#include "core/i18n/Localized.h"

namespace lumivra {

QString fillPlaceholders(QString text, std::initializer_list<std::pair<QString, QString>> values)
{
    for (const auto &[name, value] : values) {
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    }
    return text;
}

} // namespace lumivra
