/*
 * Turns names and values into SQL text: identifiers are quoted, values become numbered parameters,
 * and aliases are numbered from a per-statement counter.
 */
#include "rest/SqlText.h"

namespace lumivra::rest {

QByteArray quoteIdent(const QString &name)
{
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    quoted.removeIf([](char c) { return c == '\0'; });
    return '"' + quoted + '"';
}

QByteArray qualified(const QString &name) { return QByteArrayLiteral("\"public\".") + quoteIdent(name); }

QByteArray SqlText::bind(std::optional<QByteArray> value)
{
    params.push_back(std::move(value));
    // Placeholders are 1-based, matching the element just pushed.
    return '$' + QByteArray::number(params.size());
}

QByteArray SqlText::nextAlias(const char *prefix) { return prefix + QByteArray::number(m_aliases++); }

} // namespace lumivra::rest
