#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lumivra::rest {

// One entry of a `select` parameter: `*`, `[alias:]column` or an embedded
// resource `[alias:]relation[!hint...](entries)`.
struct SelectItem {
    enum class Kind { Star, Column, Embed };
    Kind kind = Kind::Column;
    QString alias;
    QString name;
    QStringList hints;
    std::vector<SelectItem> children;

    [[nodiscard]] QString outputName() const { return alias.isEmpty() ? name : alias; }
};

// Parses the `select` grammar; throws RestError (PGRST100) on anything else.
// Whitespace around names is ignored; names are plain words or "quoted".
std::vector<SelectItem> parseSelect(const QString &text);

} // namespace lumivra::rest
