#pragma once

#include <QString>

#include <map>
#include <stdexcept>

namespace lumivra {

// Content keyed by language code ("en", "es", "af", "zu", "st"). Every map has
// an "en" entry; the others may be missing.
template <typename T>
using LocalizedMap = std::map<QString, T>;

// The entry for `languageCode`, else the English one. A map with neither is a
// programming error (std::logic_error).
template <typename Map>
const typename Map::mapped_type &localized(const Map &map, const QString &languageCode)
{
    auto found = map.find(languageCode);
    if (found == map.end()) {
        found = map.find(QStringLiteral("en"));
    }
    if (found == map.end()) {
        throw std::logic_error("Localized content without an English entry");
    }
    return found->second;
}

// Replaces every "{name}" in `text` by its value: plain substitution, no escaping.
QString fillPlaceholders(QString text, std::initializer_list<std::pair<QString, QString>> values);

} // namespace lumivra
