#pragma once

#include "rest/Schema.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace lumivra::rest {

// How an embedded resource joins its parent, found from a foreign key.
struct Relationship {
    QString target;   // the embedded table
    bool toOne = true;  // object (or null) instead of an array
    // (parent column, embedded column) pairs that must be equal
    std::vector<std::pair<QString, QString>> joins;
    bool inner = false; // "!inner": parents without a match are left out

    // Resolves `name` (a table, a foreign-key column or a constraint name)
    // embedded under `source`, narrowed by the `!hint`s. Throws RestError:
    // PGRST200 (400) when nothing matches, PGRST201 (300) when several do.
    static Relationship resolve(const Schema &schema, const QString &source, const QString &name,
                                const QStringList &hints);
};

} // namespace lumivra::rest
