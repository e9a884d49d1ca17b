#pragma once

#include "db/PgConnection.h"

#include <QByteArray>
#include <QString>

namespace lumivra::rest {

// A double-quoted SQL identifier (what format('%I') gives, always quoted).
QByteArray quoteIdent(const QString &name);
// "public"."name"
QByteArray qualified(const QString &name);

// SQL text under construction with its bound parameters. Values never enter
// the text: `bind` stores them and returns the placeholder.
class SqlText final {
public:
    QByteArray bind(std::optional<QByteArray> value);
    QByteArray nextAlias(const char *prefix);

    QByteArray sql;
    db::PgParams params;

private:
    int m_aliases = 1; // 0 is the request's own relation
};

} // namespace lumivra::rest
