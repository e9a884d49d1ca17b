/*
 * Lookup helpers on a schema snapshot: a column by name, a unique key by its set of columns, and a
 * table by name. Each gives null or false when nothing matches.
 */
#include "rest/Schema.h"

namespace lumivra::rest {

const Column *Table::column(const QString &name) const
{
    for (const Column &candidate : columns) {
        if (candidate.name == name) {
            return &candidate;
        }
    }
    return nullptr;
}

// Column order does not matter: [b, a] matches key [a, b].
bool Table::hasUniqueKey(const QStringList &keyColumns) const
{
    for (const QStringList &key : uniqueKeys) {
        if (key.size() == keyColumns.size()) {
            bool all = true;
            for (const QString &name : key) {
                all = all && keyColumns.contains(name);
            }
            if (all) {
                return true;
            }
        }
    }
    return false;
}

const Table *Schema::table(const QString &name) const
{
    auto it = tables.constFind(name);
    return it == tables.constEnd() ? nullptr : &it.value();
}

} // namespace lumivra::rest
