#pragma once

#include "rest/Filter.h"
#include "rest/OrderTerm.h"
#include "rest/Schema.h"
#include "rest/SelectParser.h"
#include "rest/SqlText.h"

#include <QByteArray>
#include <QByteArrayList>

#include <vector>

namespace lumivra::rest {

// Turns parsed select entries, filters and order keys into SQL over one
// relation. Every name is checked against the schema and quoted; every value
// is bound. Embedded resources become correlated subqueries that build their
// JSON inside PostgreSQL (row_to_json for to-one, json_agg for to-many).
class SelectBuilder final {
public:
    SelectBuilder(const Schema &schema, SqlText &sql) : m_schema(schema), m_sql(sql) {}

    // The select list over `table` aliased `alias`. Conditions that the
    // entries impose on the rows themselves ("!inner") go to `conditions`.
    QByteArray selectList(const Table &table, const QByteArray &alias, const std::vector<SelectItem> &items,
                          QByteArrayList &conditions);
    QByteArray condition(const Table &table, const QByteArray &alias, const Filter &filter);
    QByteArray orderBy(const Table &table, const QByteArray &alias, const std::vector<OrderTerm> &terms);

    // Text of a PostgreSQL array literal holding `values` (bound, never spliced).
    static QByteArray arrayLiteral(const QStringList &values);

    static const Table &requireTable(const Schema &schema, const QString &name);
    static QByteArray column(const Table &table, const QByteArray &alias, const QString &name);

private:
    QByteArray embed(const Table &parent, const QByteArray &parentAlias, const SelectItem &item,
                     QByteArrayList &conditions);

    const Schema &m_schema;
    SqlText &m_sql;
};

} // namespace lumivra::rest
